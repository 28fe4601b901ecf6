#pragma once
#include <cstdint>

// A saved moment. The instant is kept in UTC ticks (100 ns since 0001-01-01T00:00:00) whatever
// its kind, so elapsed times stay true across daylight-saving changes and time-zone moves; a
// local moment shows the device's wall clock only when it is turned into local ticks.
struct DateTime {
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    // UTC ticks for Utc and Local moments; for Unspecified, the ticks as saved, taken as UTC.
    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    bool operator==(const DateTime&) const = default;
};
