// A frame of the running game with the animal chasing among 50 food pieces (the nearest-food
// search runs every frame); compare it with BM_EngineFrame of the same run.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "care/FoodManager.h"

namespace {

void BM_GameFrameWith50Food(benchmark::State& state) {
    marlo::bench::BenchGame game("game");
    auto* food = game.ctx().scene().findOf<FoodManager>();
    for (int i = 0; i < 50; ++i)
        food->postFood();
    game.frame();
    for (auto _ : state) {
        game.frame();
        // Keep the count steady: eaten or fallen pieces are replaced.
        while (food->getFoodCount() < 50)
            food->postFood();
    }
}
BENCHMARK(BM_GameFrameWith50Food)->Unit(benchmark::kMicrosecond);

}  // namespace
