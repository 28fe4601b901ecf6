#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/time/DeviceClock.h"
#include "save/DateTime.h"

// Moments as saved text, and elapsed seconds between them, on the current run's device clock.
// Read saved moments through SaveWrapper::getDate, which also sets a text that is not a date aside.
class DateUtil {
public:
    // 9999-12-31T23:59:59.9999999
    static constexpr int64_t MAX_TICKS = platform::DeviceClock::MAX_TICKS;

    static DateTime getNow();

    // The 64-bit binary date form as decimal text: ticks in bits 0-61, kind in bits 62-63 (a local
    // moment stores its UTC ticks with bit 63 set, so its text is negative).
    static std::string toBinaryStr(const DateTime& d);
    // None when the text is not a decimal 64-bit integer or holds ticks out of range.
    static std::optional<DateTime> parseFromBinaryStr(const std::string& s);

    static double getPassedTime(const DateTime& from);
    // Seconds between the two instants; negative when `to` lies before `from` (a clock set back).
    static double getPassedTime(const DateTime& from, const DateTime& to);

    // The device's wall-clock ticks at that moment, by its time-zone rules at that instant.
    static int64_t toLocalTicks(const DateTime& d);
};
