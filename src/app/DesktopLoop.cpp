#include "app/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/backend/Backend.h"
#include "ui/StringManager.h"

namespace marlo {

namespace {
// A long stall (debugger, window drag) must not teleport the animal.
constexpr float MAX_FRAME_SECONDS = 0.1f;
// Out of focus the game runs fewer frames (each step under MAX_FRAME_SECONDS, so game time keeps up
// with the clock). Minimised or hidden it is in the background: no game frame, no drawing, only a
// look at the events and the reminders a few times a second.
constexpr int UNFOCUSED_FPS = 20;
constexpr int HIDDEN_FPS = 10;
// A present that waits for the display is reached this much before the frame is due.
constexpr std::chrono::milliseconds VSYNC_SLACK{4};

int framesPerSecond(platform::Backend::Visibility seen, int target) {
    switch (seen) {
        case platform::Backend::Visibility::Hidden:
            return std::min(target, HIDDEN_FPS);
        case platform::Backend::Visibility::Unfocused:
            return std::min(target, UNFOCUSED_FPS);
        default:
            return target;
    }
}
}  // namespace

int DesktopLoop::run() {
    if (window_) window_->open();
    session_.boot(1.0f / 60);
    if (window_ && !window_->show(StringManager::Instance().get(DesktopWindow::TITLE_KEY)))
        session_.ctx().log().warn("the window's icon could not be read");
    last_ = Clock::now();
    while (handleEvents()) {
        auto now = Clock::now();
        bool waits = frame(now);
        int fps = framesPerSecond(session_.ctx().backend().visibility(),
                                  std::max(1, session_.ctx().device().targetFrameRate));
        auto due = now + std::chrono::microseconds(1'000'000 / fps);
        std::this_thread::sleep_until(waits ? due - VSYNC_SLACK : due);
    }
    return 0;
}

bool DesktopLoop::handleEvents() {
    platform::Context& ctx = session_.ctx();
    platform::AppEvents events;
    ctx.backend().pollEvents(ctx.input(), events);
    if (events.quit || ctx.device().quitRequested()) {
        if (window_) window_->keep();
        session_.leave();
        return false;
    }
    if (window_) window_->handleKeys(ctx.input());
    if (events.paused && !paused_) ctx.setPaused(paused_ = true);
    if (events.resumed && paused_) ctx.setPaused(paused_ = false);
    return true;
}

bool DesktopLoop::frame(Clock::time_point now) {
    platform::Context& ctx = session_.ctx();
    float dt = std::min(std::chrono::duration<float>(now - last_).count(), MAX_FRAME_SECONDS);
    last_ = now;
    ctx.runFrame(dt);
    platform::Backend& backend = ctx.backend();
    if (backend.visibility() == platform::Backend::Visibility::Hidden) return false;
    return backend.render(ctx.buildDrawList()) && backend.presentWaits();
}

}  // namespace marlo
