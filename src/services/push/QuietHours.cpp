/*
 * Keeps reminders out of a daily span of wall-clock minutes. configured parses the setting once
 * and keeps the result; adjust then returns a planned moment unchanged, moves it to the span's end
 * or, given a deadline, may pull it back to the span's start. The span includes its first minute
 * but not its last bound, and minutes of the day are always taken from local time.
 */
#include "services/push/QuietHours.h"

#include "core/Define.h"
#include "platform/core/Context.h"
#include "save/DateUtil.h"

namespace {
constexpr int64_t TICKS_PER_MINUTE = 60 * platform::DeviceClock::TICKS_PER_SECOND;

struct Configured {
    bool read = false;
    std::optional<QuietHours> value;
};
}  // namespace

std::optional<QuietHours> QuietHours::parse(const std::string& text, std::string& why) {
    // The end is parsed only after a good start, so testing end covers both: "22:00-08:00" gives
    // 1320 and 480.
    auto start = text.size() == 11 && text[5] == '-' ? _minuteOfDay(text.substr(0, 5)) : std::nullopt;
    auto end = start ? _minuteOfDay(text.substr(6)) : std::nullopt;
    if (!end) {
        why = "not of the form HH:MM-HH:MM";
        return std::nullopt;
    }
    // Equal bounds would make contains true for every minute of the day.
    if (*start == *end) {
        why = "starts where it ends";
        return std::nullopt;
    }
    return QuietHours{*start, *end};
}

std::optional<int> QuietHours::_minuteOfDay(const std::string& text) {
    // A non-digit counts as -100, which keeps the sum below zero whatever digit stands beside it:
    // "9x" gives 90 - 100 = -10.
    auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -100; };
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    int hours = digit(0) * 10 + digit(1), minutes = digit(3) * 10 + digit(4);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

const std::optional<QuietHours>& QuietHours::configured() {
    auto& state = platform::Context::current().statics<Configured>();
    if (state.read) return state.value;
    // Marked before parsing, so a refused setting is not parsed and logged again.
    state.read = true;
    std::string text = Define::REMINDER_QUIET_HOURS(), why;
    if (text.empty()) return state.value;
    state.value = parse(text, why);
    if (!state.value)
        platform::Context::current().log().warn("reminder_quiet_hours \"" + text + "\" ignored: " + why);
    return state.value;
}

bool QuietHours::contains(int minuteOfDay) const {
    if (startMinute < endMinute) return minuteOfDay >= startMinute && minuteOfDay < endMinute;
    return minuteOfDay >= startMinute || minuteOfDay < endMinute;
}

DateTime QuietHours::adjust(const DateTime& fire) const {
    int minuteOfDay = _minuteOfDayOf(fire);
    if (!contains(minuteOfDay)) return fire;
    // Adding a day before the modulo carries the distance over midnight: from 23:30 to 08:00 is
    // (480 - 1410 + 1440) % 1440 = 510 minutes.
    return _wallClockMinutesFrom(fire, (endMinute - minuteOfDay + MINUTES_PER_DAY) % MINUTES_PER_DAY);
}

DateTime QuietHours::adjust(const DateTime& fire, const DateTime& now, const DateTime& deadline) const {
    DateTime moved = adjust(fire);
    // Only a reminder that would still have come in time is kept from coming too late.
    if (moved.ticks == fire.ticks || moved.ticks < deadline.ticks || fire.ticks >= deadline.ticks)
        return moved;
    int minuteOfDay = _minuteOfDayOf(fire);
    DateTime begun =
        _wallClockMinutesFrom(fire, -((minuteOfDay - startMinute + MINUTES_PER_DAY) % MINUTES_PER_DAY));
    // The start of the span may already be past, so now is the earliest answer.
    return begun.ticks > now.ticks ? begun : now;
}

int QuietHours::_minuteOfDayOf(const DateTime& moment) {
    return static_cast<int>(DateUtil::toLocalTicks(moment) / TICKS_PER_MINUTE % MINUTES_PER_DAY);
}

DateTime QuietHours::_wallClockMinutesFrom(const DateTime& fire, int minutes) {
    int64_t local = DateUtil::toLocalTicks(fire);
    // The division drops the seconds, so a moved reminder lands on a full minute.
    int64_t target = (local / TICKS_PER_MINUTE + minutes) * TICKS_PER_MINUTE;
    DateTime moved{fire.ticks + (target - local), fire.kind};
    // The wall clock may move by another offset on the way (a daylight-saving night).
    moved.ticks += target - DateUtil::toLocalTicks(moved);
    return moved;
}
