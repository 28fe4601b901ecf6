#include "app/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/backend/Backend.h"

namespace marlo {

namespace {
// A long stall (debugger, window drag) must not teleport the animal.
constexpr float MAX_FRAME_SECONDS = 0.1f;
}  // namespace

int DesktopLoop::run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    session_.boot(1.0f / 60);
    bool paused = false;
    while (true) {
        platform::Context& ctx = session_.ctx();
        platform::AppEvents events;
        ctx.backend().pollEvents(ctx.input(), events);
        if (events.quit || ctx.device().quitRequested()) {
            session_.leave();
            break;
        }
        if (events.paused && !paused) ctx.setPaused(paused = true);
        if (events.resumed && paused) ctx.setPaused(paused = false);

        auto now = Clock::now();
        float dt = std::min(std::chrono::duration<float>(now - last).count(), MAX_FRAME_SECONDS);
        last = now;
        ctx.runFrame(dt);
        ctx.backend().render(ctx.buildDrawList());

        int fps = std::max(1, ctx.device().targetFrameRate);
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / fps));
    }
    return 0;
}

}  // namespace marlo
