/*
 * Delays a frame until dt after the previous start; with dt 0.02 and 5 ms used, it sleeps 15 ms.
 */
#include "app/RequestPacing.h"

#include <thread>

namespace marlo {

void RequestPacing::beforeFrame(bool requestsInFlight, float dt) {
    if (requestsInFlight && started_)
        std::this_thread::sleep_until(
            lastStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt)));
    lastStart_ = Clock::now();
    started_ = true;
}

}  // namespace marlo
