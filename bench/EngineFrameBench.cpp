// One engine frame with a thousand live objects, a hundred notifications posted and a hundred
// routines waiting: the baseline every game frame is compared against.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/null/NullBackend.h"

namespace {

using namespace platform;

constexpr NotificationName TICK{"onTick"};

struct Ticking : Component {
    float phase = 0;
    void update() override { phase += context().time().deltaTime(); }
};

struct Poster : Component {
    int received = 0;
    void awake() override { observe(TICK, &Poster::onTick); }
    void onTick(const Notification&) { ++received; }
    void update() override {
        // The single poster also observes TICK, so each of the hundred posts has a listener to
        // reach.
        for (int i = 0; i < 100; ++i)
            NotificationCenter::defaultCenter().postNotification(this, TICK);
    }
};

struct Sleeper : Component {
    Routine sleep() {
        // At 1/60 s a frame, one wait spans about 60,000 frames, so nearly every measured frame
        // finds the routine still waiting. The loop waits again after a wake-up, so the routine
        // never finishes.
        while (true)
            co_await waitSeconds(1000);
    }
    void start() override { startRoutine(sleep()); }
};

void BM_EngineFrame(benchmark::State& state) {
    // Declared before the context, which is given its address, so it is destroyed after it.
    NullBackend backend;
    ContextOptions o;
    o.backend = &backend;
    o.echoLog = false;
    Context ctx(o);
    for (int i = 0; i < 1000; ++i)
        ctx.scene().create("object").add<Ticking>();
    ctx.scene().create("poster").add<Poster>();
    for (int i = 0; i < 100; ++i)
        ctx.scene().create("sleeper").add<Sleeper>();
    // One frame outside the timed loop keeps first-frame work out of the measurement.
    ctx.runFrame(1.0f / 60);
    for (auto _ : state)
        ctx.runFrame(1.0f / 60);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
