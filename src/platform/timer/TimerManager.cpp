#include "platform/timer/TimerManager.h"

#include <algorithm>

#include "platform/timer/CountdownTimer.h"

namespace platform {

void TimerManager::add(CountdownTimer& timer) {
    timers_.push_back(&timer);
}

void TimerManager::remove(CountdownTimer& timer) {
    auto it = std::find(timers_.begin(), timers_.end(), &timer);
    if (it == timers_.end()) return;
    // A handler may destroy a timer while the list is walked: leave a hole until the end.
    if (ticking_) {
        *it = nullptr;
    } else {
        timers_.erase(it);
    }
}

void TimerManager::tick(float dt) {
    ticking_ = true;
    // Timers made by handlers join behind n and start with the next frame.
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        if (CountdownTimer* t = timers_[i]) t->tick(dt);
    }
    ticking_ = false;
    std::erase(timers_, nullptr);
}

}  // namespace platform
