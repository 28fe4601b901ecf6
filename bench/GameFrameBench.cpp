// A frame of the running game with its draw list built, as a window draws every frame: the idle
// tank, and the animal chasing among food pieces dropped one after another as a player feeding
// does (spread along their fall; the nearest-food search and the contacts run every frame).
// Compare with BM_EngineFrame of the same run.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/backend/DrawList.h"
#include "platform/ui/EventSystem.h"

namespace {

void BM_GameFrameWithFood(benchmark::State& state) {
    int pieces = static_cast<int>(state.range(0));
    marlo::bench::BenchGame game("game");
    game.dropFoodSpread(pieces);
    for (auto _ : state) {
        game.frame();
        benchmark::DoNotOptimize(game.ctx().buildDrawList());
        // Eaten or fallen pieces are replaced, at the top.
        game.topUpFood(pieces);
    }
}
BENCHMARK(BM_GameFrameWithFood)->Arg(0)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The idle tank's frame as the loop runs it (no drawing), and the part the UI's pointer handling
// takes of it while the pointer rests: where the UI tree used to be rebuilt every frame.
void BM_NoFoodFrame(benchmark::State& state) {
    marlo::bench::BenchGame game("nofood");
    for (auto _ : state)
        game.frame();
}
BENCHMARK(BM_NoFoodFrame)->Unit(benchmark::kMicrosecond);

void BM_NoFoodFramePointerHandling(benchmark::State& state) {
    marlo::bench::BenchGame game("nofood-pointer");
    platform::Context& ctx = game.ctx();
    for (auto _ : state)
        ctx.events().process(ctx);
}
BENCHMARK(BM_NoFoodFramePointerHandling)->Unit(benchmark::kMicrosecond);

}  // namespace
