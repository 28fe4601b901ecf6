// The layout's save with 10, 100 and 1,000 placed decorations: all of it in one write of the
// item list, against each change saved on its own (the list encoded and committed twice per
// decoration). And a frame of the running game, drawn, with 200 decorations, 10 of them
// wobbling, against the same frame with none.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "items/LayoutManager.h"
#include "items/UserItemDataConvert.h"
#include "items/UserItemModel.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "scene/GameScene.h"

namespace fs = std::filesystem;

namespace {

constexpr int STILL_ROCK = 111;  // no idle animation
constexpr int ANEMONE = 106;     // wobbles

// The game with a background and `decorations` placed ones, `wobbling` of them anemones.
class TankRun {
public:
    TankRun(int decorations, int wobbling) {
        std::random_device rd;
        dir_ =
            fs::temp_directory_path() / ("marlo-bench-tank-" + std::to_string(rd()) + std::to_string(rd()));
        platform::ContextOptions o;
        o.backend = &backend_;
        o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
        o.dataFolder = dir_;
        o.echoLog = false;
        ctx = std::make_unique<platform::Context>(o);
        ctx->clock().setManual(platform::DeviceClock::fromUnixSeconds(1767225600));
        ctx->log().setKeepPending(false);
        marlo::GameScene::build(*ctx);
        store = ctx->scene().findOf<UserItemModel>();
        store->group([&] {
            place(401, MasterService::TYPE::BACKGROUND, 0);
            for (int i = 0; i < decorations; ++i)
                place(i < wobbling ? ANEMONE : STILL_ROCK, MasterService::TYPE::DECORATION, i + 1);
        });
        ctx->runFrame(1.0f / 60);
        layout = ctx->scene().findOf<LayoutManager>();
    }
    ~TankRun() {
        ctx.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::unique_ptr<platform::Context> ctx;
    UserItemModel* store = nullptr;
    LayoutManager* layout = nullptr;

private:
    void place(int master_id, MasterService::TYPE type, int order) {
        store->addItemData(master_id, type);
        int id = store->getLastInsertId();
        store->setItemDataStatus(id, UserItemModel::STATUS::ACTIVE);
        store->setItemDataPosition(id, static_cast<float>(order % 7) - 3, -3);
        store->setItemDataSortingOrder(id, order);
    }

    platform::NullBackend backend_;
    fs::path dir_;
};

void BM_LayoutSave(benchmark::State& state) {
    TankRun run(static_cast<int>(state.range(0)), 0);
    for (auto _ : state)
        run.layout->save();
}
BENCHMARK(BM_LayoutSave)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same stored result, each change committed by itself.
void BM_LayoutSaveEachChange(benchmark::State& state) {
    TankRun run(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        for (const LayoutManager::ObjectData& data : run.layout->objectList) {
            int id = UserItemDataConvert::toInt(data.row, "id");
            platform::Vector3 at = data.gameObject->transform().position();
            run.store->setItemDataPosition(id, at.x, at.y);
            run.store->setItemDataSortingOrder(id, id);
        }
    }
}
BENCHMARK(BM_LayoutSaveEachChange)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GameFrameWithDecorations(benchmark::State& state) {
    TankRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        run.ctx->runFrame(1.0f / 60);
        benchmark::DoNotOptimize(run.ctx->buildDrawList());
    }
}
BENCHMARK(BM_GameFrameWithDecorations)->Args({0, 0})->Args({200, 10})->Unit(benchmark::kMicrosecond);

}  // namespace
