#pragma once
#include <cstdint>
#include <string>

#include "platform/time/DeviceClock.h"

namespace marlo::test {

// What the soak program and the kill test that checks its saves agree on.
struct SaveSoak {
    static constexpr int PRICE = 30;
    static constexpr int EARNING = 70;
    static constexpr int ITEM_MASTER_ID = 9001;
    static inline const std::string EARNED_KEY{"soak_earned"};
    static inline const std::string CLEANED_KEY{"soak_cleaned_at"};
    static constexpr float CLEAN_BELOW = 30;
    // 2026-01-01T00:00:00Z
    static constexpr int64_t START_TICKS =
        platform::DeviceClock::UNIX_EPOCH_TICKS + 1767225600LL * platform::DeviceClock::TICKS_PER_SECOND;
    // Each cycle moves the clock on, so the next recomputation saves a clearly decayed cleanness.
    static constexpr double JUMP_SECONDS = 1200;
};

}  // namespace marlo::test
