#pragma once
#include <chrono>

namespace marlo {

// Headless frames run as fast as the CPU allows, except while a request is in flight: then a
// frame starts no sooner than one step of real time after the one before, so that a limit counted
// in game time means what it says against a real server.
class RequestPacing {
public:
    void beforeFrame(bool requestsInFlight, float dt);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastStart_{};
    bool started_ = false;
};

}  // namespace marlo
