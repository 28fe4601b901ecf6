#pragma once

namespace platform {

// Advances every countdown timer of the run once per frame, on game time.
class TimerManager {
public:
    void tick(float dt);
};

}  // namespace platform
