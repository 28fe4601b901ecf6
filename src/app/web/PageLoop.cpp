#include "app/web/PageLoop.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"

namespace marlo {

namespace {
// A long stall (a debugger, a tab brought back) must not teleport the animal.
constexpr double MAX_FRAME_MS = 100;
// Screens of 90 or 120 Hz repaint more often than the game needs: a repaint that comes this
// much before the frame is due waits for the next one.
constexpr double EARLY_MS = 2;
// After this many frames in a row without a change on screen the game runs at the idle rate
// until something changes again or the player touches the page.
constexpr int STILL_FRAMES = 30;
constexpr int IDLE_FPS = 10;
}  // namespace

void PageLoop::start() {
    session_.boot(1.0f / 60);
    lastMs_ = emscripten_get_now();
    emscripten_set_main_loop_arg(&PageLoop::step, this, 0, false);
}

void PageLoop::step(void* self) {
    static_cast<PageLoop*>(self)->frame();
}

void PageLoop::setHidden(bool hidden) {
    if (stopped_ || hidden == paused_) return;
    session_.ctx().setPaused(paused_ = hidden);
    lastMs_ = emscripten_get_now();
}

void PageLoop::wake() {
    stillFrames_ = 0;
    if (!idle_ || stopped_) return;
    idle_ = false;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

void PageLoop::settle(bool drew) {
    if (drew) {
        wake();
    } else if (++stillFrames_ == STILL_FRAMES) {
        idle_ = true;
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 1000 / IDLE_FPS);
    }
}

void PageLoop::stop() {
    if (stopped_) return;
    stopped_ = true;
    session_.leave();
    emscripten_cancel_main_loop();
    EM_ASM({ Module.marloQuit(); });
}

void PageLoop::frame() {
    platform::Context& ctx = session_.ctx();
    double now = emscripten_get_now();
    double due = 1000.0 / std::max(1, ctx.device().targetFrameRate);
    if (now - lastMs_ < due - EARLY_MS) return;
    platform::AppEvents events;
    ctx.backend().pollEvents(ctx.input(), events);
    if (events.paused) setHidden(true);
    if (events.resumed) setHidden(false);
    if (ctx.device().quitRequested()) {
        stop();
        return;
    }
    float dt = static_cast<float>(std::min(now - lastMs_, MAX_FRAME_MS) / 1000.0);
    lastMs_ = now;
    ctx.runFrame(dt);
    platform::Backend& backend = ctx.backend();
    if (backend.visibility() == platform::Backend::Visibility::Hidden) return;
    settle(backend.render(ctx.buildDrawList()));
    if (!drawn_) {
        drawn_ = true;
        // The page takes its loading note away, and a measurement reads the moment.
        EM_ASM({ Module.marloFirstFrame(); });
    }
}

}  // namespace marlo
