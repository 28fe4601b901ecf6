#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/NotificationNames.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "platform/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Stands for the game's listeners, so a post is delivered as in play rather than logged as unheard.
class GrowListener : public platform::Component {
public:
    void awake() override { observe(Notifications::GROW, &GrowListener::onGrow); }
    void onGrow(const platform::Notification&) { benchmark::ClobberMemory(); }
};

// One recomputation: seven reads over five keys (name, life time, fullness, cleanness and their
// shared moment), three moments parsed, four writes committed in one transaction, one post. The
// commits counter says how many transactions each recomputation wrote.
void BM_GrowModelRecomputation(benchmark::State& state) {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("marlo-bench-grow-" + std::to_string(rd()));
    fs::create_directories(dir);
    platform::NullBackend backend;
    platform::ContextOptions o;
    o.backend = &backend;
    o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    o.dataFolder = dir;
    o.echoLog = false;
    {
        platform::Context ctx(o);
        ctx.clock().setManual(platform::DeviceClock::fromUnixSeconds(1767225600));
        ctx.scene().create("Listener").add<GrowListener>();
        // Recompute on every update so each iteration is exactly one recomputation.
        auto& model = ctx.scene().create("GrowModel").add<GrowModel>([](GrowModel& m) { m.UPDATE_TIME = 0; });
        ctx.runFrame(0);
        int before = ctx.prefs().commits();
        for (auto _ : state) {
            ctx.clock().advance(0.5);
            model.update();
        }
        state.counters["commits"] =
            benchmark::Counter(ctx.prefs().commits() - before, benchmark::Counter::kAvgIterations);
        benchmark::DoNotOptimize(model.param.fullness);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_GrowModelRecomputation)->Unit(benchmark::kMicrosecond);

}  // namespace
