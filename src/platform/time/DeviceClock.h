#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// The device's wall clock in UTC ticks (100 ns since 0001-01-01T00:00:00Z) and its UTC offset.
// Real by default; tests and the headless driver set it, move it and fix the offset.
class DeviceClock {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    DeviceClock();

    int64_t utcTicks() const;
    // Offset from UTC in minutes that the device's time-zone rules give at that instant.
    int offsetMinutesAt(int64_t utcTicks) const;

    // Fixes the clock at an instant; from then on it moves only by advance().
    void setManual(int64_t utcTicks);
    void advance(double seconds);
    bool manual() const { return manual_; }
    // A fixed offset (minutes) instead of the system's zone rules.
    void setFixedOffset(int minutes);
    // Custom zone rules (tests of daylight-saving changes).
    void setOffsetRule(std::function<int(int64_t)> rule) { rule_ = std::move(rule); }

    static int64_t fromUnixSeconds(double s) { return UNIX_EPOCH_TICKS + static_cast<int64_t>(s * TICKS_PER_SECOND); }
    static double toUnixSeconds(int64_t ticks) {
        return static_cast<double>(ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    }

private:
    bool manual_ = false;
    int64_t ticks_ = 0;
    std::function<int(int64_t)> rule_;
};

}  // namespace platform
