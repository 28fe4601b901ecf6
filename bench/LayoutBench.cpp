// The layout's save with 10, 100 and 1,000 placed decorations: all of it in one write of the
// item list, against each change saved on its own (the list encoded and committed twice per
// decoration). And a frame of the running game, drawn, with 200 decorations, 10 of them
// wobbling, against the same frame with none.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "catalog/UserItemDataConvert.h"
#include "catalog/UserItemModel.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"

namespace {

constexpr int STILL_ROCK = 111;  // no idle animation
constexpr int ANEMONE = 106;     // wobbles

// The game with a background and `decorations` placed ones, `wobbling` of them anemones.
class TankRun {
public:
    TankRun(int decorations, int wobbling)
        : game("tank", "", [=](platform::Context& ctx) { furnish(ctx, decorations, wobbling); }),
          store(game.ctx().scene().findOf<UserItemModel>()),
          layout(game.ctx().scene().findOf<LayoutManager>()) {}

    marlo::bench::BenchGame game;
    UserItemModel* store;
    LayoutManager* layout;

private:
    static void furnish(platform::Context& ctx, int decorations, int wobbling) {
        UserItemModel& items = *ctx.scene().findOf<UserItemModel>();
        items.group([&] {
            place(items, 401, MasterService::TYPE::BACKGROUND, 0);
            for (int i = 0; i < decorations; ++i)
                place(items, i < wobbling ? ANEMONE : STILL_ROCK, MasterService::TYPE::DECORATION, i + 1);
        });
    }
    static void place(UserItemModel& items, int master_id, MasterService::TYPE type, int order) {
        items.addItemData(master_id, type);
        int id = items.getLastInsertId();
        items.setItemDataStatus(id, UserItemModel::STATUS::ACTIVE);
        items.setItemDataPosition(id, static_cast<float>(order % 7) - 3, -3);
        items.setItemDataSortingOrder(id, order);
    }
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
        run.game.frame();
        benchmark::DoNotOptimize(run.game.ctx().buildDrawList());
    }
}
BENCHMARK(BM_GameFrameWithDecorations)->Args({0, 0})->Args({200, 10})->Unit(benchmark::kMicrosecond);

}  // namespace
