#pragma once

namespace platform {

// Runs every tween of the run once per frame.
class TweenManager {
public:
    void tick(float dt);
};

}  // namespace platform
