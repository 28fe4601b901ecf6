// The contact search of one frame in the game's tank: the animal among food pieces dropped as a
// player feeding does, spread along their fall; and among food and still decorations.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/physics/Physics2D.h"

namespace {

void BM_ContactSearch(benchmark::State& state) {
    int pieces = static_cast<int>(state.range(0));
    marlo::bench::BenchGame game("contacts");
    game.dropFoodSpread(pieces);
    platform::Context& ctx = game.ctx();
    for (auto _ : state)
        ctx.physics().step(ctx.scene());
}
BENCHMARK(BM_ContactSearch)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A furnished tank's frame: the decorations' colliders stand still while food falls among them.
void BM_PhysicsStepStillDecorations(benchmark::State& state) {
    marlo::bench::BenchGame game("still", "", marlo::bench::BenchGame::furnished(200, 0));
    game.dropFoodSpread(50);
    platform::Context& ctx = game.ctx();
    for (auto _ : state)
        ctx.physics().step(ctx.scene());
}
BENCHMARK(BM_PhysicsStepStillDecorations)->Unit(benchmark::kMicrosecond);

}  // namespace
