#pragma once

#include "app/GameSession.h"

namespace marlo {

// The windowed game: events, a frame, drawing, paced to the device's frame rate without vsync.
class DesktopLoop {
public:
    explicit DesktopLoop(GameSession& session) : session_(session) {}
    int run();

private:
    GameSession& session_;
};

}  // namespace marlo
