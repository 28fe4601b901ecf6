#pragma once
#include <chrono>

#include "app/DesktopWindow.h"
#include "app/GameSession.h"

namespace marlo {

// The windowed game: events, a frame, drawing, paced to the device's frame rate (fewer frames
// out of focus, no drawing while hidden).
class DesktopLoop {
public:
    // The window, where there is one, is placed before the game boots and shown after.
    DesktopLoop(GameSession& session, DesktopWindow* window) : session_(session), window_(window) {}
    int run();

private:
    using Clock = std::chrono::steady_clock;
    // False once the app is to quit.
    bool handleEvents();
    // Runs and draws one frame; true when it presented and the present waited for the display.
    bool frame(Clock::time_point now);

    GameSession& session_;
    DesktopWindow* window_;
    Clock::time_point last_;
    bool paused_ = false;
};

}  // namespace marlo
