// The layout's save with 10, 100, 1,000 and 20,000 placed decorations: all of it in one write of the
// item list, against each change saved on its own (the list encoded and committed twice per
// decoration). And a frame of the running game, drawn, with 200 decorations, 10 of them
// wobbling, against the same frame with none.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "catalog/UserItemModel.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"

namespace {

// The game with a background and `decorations` placed ones, `wobbling` of them anemones.
class TankRun {
public:
    TankRun(int decorations, int wobbling)
        : game("tank", "", marlo::bench::BenchGame::furnished(decorations, wobbling)),
          store(game.ctx().scene().findOf<UserItemModel>()),
          layout(game.ctx().scene().findOf<LayoutManager>()) {}

    marlo::bench::BenchGame game;
    UserItemModel* store;
    LayoutManager* layout;
};

void BM_LayoutSave(benchmark::State& state) {
    TankRun run(static_cast<int>(state.range(0)), 0);
    for (auto _ : state)
        run.layout->save();
}
BENCHMARK(BM_LayoutSave)->Arg(10)->Arg(100)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same stored result, each change committed by itself.
void BM_LayoutSaveEachChange(benchmark::State& state) {
    TankRun run(static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        for (const LayoutManager::ObjectData& data : run.layout->objectList) {
            int id = data.item.id;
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
