#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// The device's wall clock in UTC ticks (100 ns since 0001-01-01T00:00:00Z) and its UTC offset.
// Real by default; tests and the headless driver set it, move it and fix the offset. However far
// it is set or moved, it stays inside the calendar (years 1 to 9999), so that every moment it
// gives can be saved and read back.
class DeviceClock {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    // 9999-12-31T23:59:59.9999999, the last moment of the calendar.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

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

    // Ticks inside the calendar: below its start gives the start, past its end the end.
    static int64_t clampTicks(int64_t ticks);
    // A moment of the calendar moved by any number of seconds, kept inside the calendar (NaN: 0 s).
    static int64_t addSeconds(int64_t ticks, double seconds);
    static int64_t fromUnixSeconds(double s) { return addSeconds(UNIX_EPOCH_TICKS, s); }
    static double toUnixSeconds(int64_t ticks) {
        return static_cast<double>(ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    }

private:
    bool manual_ = false;
    int64_t ticks_ = 0;
    std::function<int(int64_t)> rule_;
};

}  // namespace platform
