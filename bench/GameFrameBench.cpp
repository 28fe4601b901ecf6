// A frame of the running game with the animal chasing among 50 food pieces (the nearest-food
// search runs every frame); compare it with BM_EngineFrame of the same run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "care/FoodManager.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "scene/GameScene.h"

namespace {

using namespace platform;

ContextOptions options(NullBackend& backend, const std::filesystem::path& data) {
    ContextOptions o;
    o.backend = &backend;
    o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    o.dataFolder = data;
    o.echoLog = false;
    return o;
}

void BM_GameFrameWith50Food(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / "marlo-bench-game";
    std::filesystem::remove_all(data);
    NullBackend backend;
    Context ctx(options(backend, data));
    ctx.clock().setManual(DeviceClock::fromUnixSeconds(1767225600));
    ctx.log().setKeepPending(false);
    marlo::GameScene::build(ctx);
    ctx.runFrame(1.0f / 60);
    auto* food = ctx.scene().findOf<FoodManager>();
    for (int i = 0; i < 50; ++i)
        food->postFood();
    ctx.runFrame(1.0f / 60);
    for (auto _ : state) {
        ctx.runFrame(1.0f / 60);
        // Keep the count steady: eaten or fallen pieces are replaced.
        while (food->getFoodCount() < 50)
            food->postFood();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameFrameWith50Food)->Unit(benchmark::kMicrosecond);

}  // namespace
