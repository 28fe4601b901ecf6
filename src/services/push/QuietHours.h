#pragma once
#include <optional>
#include <string>

#include "save/DateTime.h"

// Hours of the night in which no reminder fires: one that would fire then fires when they end.
class QuietHours {
public:
    static constexpr int MINUTES_PER_DAY = 24 * 60;

    int startMinute = 0;  // of the day, on the device's wall clock
    int endMinute = 0;

    // "HH:MM-HH:MM"; over midnight when the end comes first ("22:00-08:00"). None for a text of
    // another form, with why.
    static std::optional<QuietHours> parse(const std::string& text, std::string& why);
    // The setting of this run, read once: none when it is empty, or refused (logged once).
    static const std::optional<QuietHours>& configured();

    bool contains(int minuteOfDay) const;
    // The moment itself outside the quiet hours, else the moment they end.
    DateTime adjust(const DateTime& fire) const;
    // As adjust(fire), but a moment before deadline (the animal's death) is never moved to or past
    // it: such a reminder comes when these quiet hours begin, or at now when they began already.
    DateTime adjust(const DateTime& fire, const DateTime& now, const DateTime& deadline) const;

private:
    static std::optional<int> _minuteOfDay(const std::string& text);
    static int _minuteOfDayOf(const DateTime& moment);
    // The moment `minutes` whole minutes of the wall clock from the start of fire's minute.
    static DateTime _wallClockMinutesFrom(const DateTime& fire, int minutes);
};
