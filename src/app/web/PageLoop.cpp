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
// A tank left to itself this long after the last touch runs at the resting rate: the animal swims
// on with a third of the frames, as many as the desktop gives a window out of focus.
constexpr double REST_AFTER_MS = 10000;
constexpr int RESTING_FPS = 20;
}  // namespace

void PageLoop::start() {
    session_.boot(1.0f / 60);
    lastMs_ = lastInputMs_ = emscripten_get_now();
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
    lastInputMs_ = emscripten_get_now();
    stillFrames_ = 0;
    pace();
}

void PageLoop::settle(bool drew) {
    stillFrames_ = drew ? 0 : stillFrames_ + 1;
    pace();
}

// Every repaint while the player plays; fewer frames, on a timer, while the page is left alone
// or its screen stays still.
void PageLoop::pace() {
    if (stopped_) return;
    int fps = 0;
    if (stillFrames_ >= STILL_FRAMES)
        fps = IDLE_FPS;
    else if (emscripten_get_now() - lastInputMs_ > REST_AFTER_MS)
        fps = RESTING_FPS;
    if (fps == fps_) return;
    fps_ = fps;
    if (fps == 0)
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    else
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 1000 / fps);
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
