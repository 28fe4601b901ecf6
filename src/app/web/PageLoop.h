#pragma once
#include "app/GameSession.h"

namespace marlo {

// The page's frame loop: the browser calls a frame before each repaint (requestAnimationFrame),
// never faster than the game's frame rate, and only frames that change the screen are drawn.
// While nothing changes, or nobody has touched the page for a while, the loop slows to a lower
// rate on a timer; a change or the player's touch (wake) brings it back. A hidden tab gets no repaints, so
// going to the background is told by the page itself (setHidden), at the moment it happens.
class PageLoop {
public:
    explicit PageLoop(GameSession& session) : session_(session) {}

    // Boots the game and hands the loop to the browser; returns at once.
    void start();
    void setHidden(bool hidden);
    // Back to a frame every repaint (input came).
    void wake();
    // Stops the loop for good (the player quit).
    void stop();

private:
    static void step(void* self);
    void frame();
    // After a frame: whether it drew anything decides the rate.
    void settle(bool drew);
    void pace();

    GameSession& session_;
    double lastMs_ = 0;
    bool paused_ = false;
    bool stopped_ = false;
    bool drawn_ = false;
    double lastInputMs_ = 0;
    int stillFrames_ = 0;
    int fps_ = 0;  // the loop's rate on a timer; 0 for every repaint
};

}  // namespace marlo
