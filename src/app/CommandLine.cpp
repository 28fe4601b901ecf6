/*
 * Turns the program's arguments into one CommandLine, or into no result and an error text at the
 * first bad one. parse looks up options that take a value in the table of valueOptions, whose
 * setters check and store it, with parseUtc turning a calendar time into clock ticks. Rules
 * between options are tested after the loop, so the order in which they are given does not matter.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <string_view>

#include "platform/time/DeviceClock.h"

namespace marlo {

namespace {

// The whole text as a number of type T: decimal digits, a sign only where T has one, nothing
// around it, and a value T can hold.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    // from_chars is content with a valid beginning: "12x" gives 12 and stops at the x. Comparing
    // stop with end refuses such a text, and error catches a value too large for T.
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && stop == end;
}

// A text option that must not be empty, into a text or an optional text.
template <class Text>
bool nonEmpty(const std::string& v, Text& out) {
    // The comma stores the value and then yields true; an empty text leaves out as it was.
    return !v.empty() && (out = v, true);
}

// Options that take a value: how each stores it; false means the value is bad.
using Setter = std::function<bool(CommandLine&, const std::string&)>;

const std::map<std::string, Setter>& valueOptions() {
    // Built on the first call and shared afterwards. An option given twice runs its setter twice,
    // so the last value stands.
    static const std::map<std::string, Setter> options = {
        {"--script", [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.script); }},
        {"--data-dir", [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.dataDir); }},
        {"--export", [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.exportFile); }},
        {"--import", [](CommandLine& c, const std::string& v) { return nonEmpty(v, c.importFile); }},
        {"--lang",
         [](CommandLine& c, const std::string& v) { return (v == "ja" || v == "en") && (c.lang = v, true); }},
        {"--seed",
         [](CommandLine& c, const std::string& v) {
             uint64_t s;
             return parseNumber(v, s) && (c.seed = s, true);
         }},
        {"--now",
         [](CommandLine& c, const std::string& v) {
             c.nowTicks = CommandLine::parseUtc(v);
             return c.nowTicks.has_value();
         }},
        {"--tz-offset",
         [](CommandLine& c, const std::string& v) {
             int m;
             return parseNumber(v, m) && m >= -1440 && m <= 1440 && (c.tzOffsetMinutes = m, true);
         }},
        {"--fps",
         [](CommandLine& c, const std::string& v) {
             int fps;
             return parseNumber(v, fps) && fps > 0 && fps <= 1000 && (c.fps = fps, true);
         }},
    };
    return options;
}

// 1900 is not a leap year; 2000 and 2024 are.
bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it picks the table entry. The leap day comes from the condition, which
// counts as 1 when true.
int daysInMonth(int y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return DAYS[m - 1] + (m == 2 && isLeapYear(y));
}

// Days from 0001-01-01 to the date, in the proleptic Gregorian calendar.
int64_t daysFromCalendarStart(int y, int m, int d) {
    // Whole years with their leap days come first, then months, then days. For 2024-03-01 the 2023
    // years before give 738395 + 505 - 20 + 5 = 738885, January and February add 60, and the first
    // of the month adds 0: 738945.
    int64_t before = y - 1;
    int64_t days = before * 365 + before / 4 - before / 100 + before / 400;
    for (int month = 1; month < m; ++month)
        days += daysInMonth(y, month);
    return days + d - 1;
}

// The caller must have checked that the range lies in the text and holds digits. From "2026-01",
// position 5 and count 2 give 1.
int digitsAt(const std::string& text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

// Exactly "YYYY-MM-DDTHH:MM:SSZ" naming a real moment of the calendar (years 1 to 9999).
std::optional<int64_t> CommandLine::parseUtc(const std::string& text) {
    // A 0 stands for any digit, another character for itself. The length is compared first, so the
    // loop cannot read past the text.
    static constexpr std::string_view SHAPE = "0000-00-00T00:00:00Z";
    if (text.size() != SHAPE.size()) return std::nullopt;
    for (size_t i = 0; i < SHAPE.size(); ++i) {
        // isdigit is undefined for most negative values, which a plain char may hold for bytes
        // outside ASCII.
        bool digit = std::isdigit(static_cast<unsigned char>(text[i]));
        if (SHAPE[i] == '0' ? !digit : text[i] != SHAPE[i]) return std::nullopt;
    }
    int y = digitsAt(text, 0, 4), mo = digitsAt(text, 5, 2), d = digitsAt(text, 8, 2);
    int h = digitsAt(text, 11, 2), mi = digitsAt(text, 14, 2), s = digitsAt(text, 17, 2);
    // The month is tested before daysInMonth uses it as an index. A second of 60 is refused, so a
    // leap second cannot be given.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // Needs 64 bits: the end of year 9999 lies about 315 billion seconds from the start.
    int64_t seconds = ((daysFromCalendarStart(y, mo, d) * 24 + h) * 60 + mi) * 60 + s;
    return seconds * platform::DeviceClock::TICKS_PER_SECOND;
}

std::optional<CommandLine> CommandLine::parse(int argc, char** argv, std::string& error) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            c.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else if (auto it = valueOptions().find(arg); it != valueOptions().end()) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken as the value even when it looks like an option: "--script
            // --headless" names a file and leaves headless off.
            if (!it->second(c, argv[++i])) {
                error = "bad value for " + arg + ": " + argv[i];
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    if (c.exportFile && c.importFile) {
        error = "--export and --import cannot be used together";
        return std::nullopt;
    }
    if ((c.exportFile || c.importFile) && c.headless) {
        error = "--export and --import run without a game: leave out --headless";
        return std::nullopt;
    }
    // Help needs no script, so "--headless --help" is accepted.
    if (c.headless && c.script.empty() && !c.help) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return c;
}

// The ranges in this text repeat the limits checked in valueOptions and parseUtc, so a change to
// one needs the same change in the other.
std::string CommandLine::usage() {
    return "usage: marlo [options]                        play in a window\n"
           "       marlo --headless --script FILE [options]  run a script without a window (FILE may be -)\n"
           "       marlo --export FILE [--data-dir DIR]    write the save (the animal, points, items, "
           "settings) to "
           "FILE\n"
           "       marlo --import FILE [--data-dir DIR]    replace the save with FILE's; the current one is "
           "kept "
           "beside it\n"
           "options:\n"
           "  --data-dir DIR    folder of the saved state (default: the user data folder)\n"
           "  --lang ja|en      the device language (default: the system's)\n"
           "  --seed N          random seed (default 1 in headless runs)\n"
           "  --now TIME        the device clock at boot, UTC, \"2026-01-01T09:00:00Z\", years 1 to 9999 "
           "(default: the real clock)\n"
           "  --tz-offset MIN   the device's UTC offset in minutes, -1440 to 1440 (default: the system's)\n"
           "  --fps N           frames per second of game time, 1 to 1000 (default 60)\n"
           "  --help            this text\n"
           "keys in the window (a key presses what a tap there would; nothing behind a dialog or a mode):\n"
           "  F feed   C clean the water   L decorate   V view the tank (V again: back)   O settings\n"
           "  P photo   A video\n"
           "  Tab, Shift+Tab, arrows   move the focus ring over the buttons on top\n"
           "  Enter, Space   press the focused button, else a dialog's first one (in the name field: OK)\n"
           "  Escape   a dialog's cancel button; leaves the shop or the layout mode one level at a time;\n"
           "           in free play the back key (asks before quitting)\n"
           "  Ctrl+A   select the whole name   Ctrl+V paste\n"
           "  D select the next decoration in the layout mode; Shift with the arrow keys moves it\n"
           "  Page Up, Page Down, the mouse wheel   scroll the shop's lists\n";
}

}  // namespace marlo
