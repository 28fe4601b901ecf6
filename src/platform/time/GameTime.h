#pragma once
#include <cstdint>

namespace platform {

// Game time of the current run: advanced once per frame by the frame loop.
class GameTime {
public:
    float deltaTime() const { return dt_; }
    double time() const { return time_; }
    int64_t frameCount() const { return frames_; }

    void advance(float dt) {
        dt_ = dt;
        time_ += dt;
        ++frames_;
    }

private:
    float dt_ = 0;
    double time_ = 0;
    int64_t frames_ = 0;
};

}  // namespace platform
