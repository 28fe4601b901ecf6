#pragma once
#include <vector>

namespace platform {

class CountdownTimer;

// Advances every countdown timer of the run once per frame, on game time, in the order the
// timers were made. Timers join when they are made and leave when they are destroyed.
class TimerManager {
public:
    TimerManager() = default;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    void tick(float dt);

    void add(CountdownTimer& timer);
    void remove(CountdownTimer& timer);

private:
    std::vector<CountdownTimer*> timers_;
    bool ticking_ = false;
};

}  // namespace platform
