#pragma once
#include "app/GameSession.h"

namespace marlo {

// The page's frame loop: the browser calls a frame before each repaint (requestAnimationFrame),
// never faster than the game's frame rate. A hidden tab gets no repaints, so going to the
// background is told by the page itself (setHidden), at the moment it happens.
class PageLoop {
public:
    explicit PageLoop(GameSession& session) : session_(session) {}

    // Boots the game and hands the loop to the browser; returns at once.
    void start();
    void setHidden(bool hidden);
    // Stops the loop for good (the player quit).
    void stop();

private:
    static void step(void* self);
    void frame();

    GameSession& session_;
    double lastMs_ = 0;
    bool paused_ = false;
    bool stopped_ = false;
    bool drawn_ = false;
};

}  // namespace marlo
