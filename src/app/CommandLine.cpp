#include "app/CommandLine.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>

#include "platform/time/DeviceClock.h"

namespace marlo {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    try {
        size_t used = 0;
        long long v = std::stoll(text, &used);
        if (used != text.size()) return false;
        out = static_cast<T>(v);
        return true;
    } catch (...) {
        return false;
    }
}

// Options that take a value: how each stores it; false means the value is bad.
using Setter = std::function<bool(CommandLine&, const std::string&)>;

const std::map<std::string, Setter>& valueOptions() {
    static const std::map<std::string, Setter> options = {
        {"--script", [](CommandLine& c, const std::string& v) { return c.script = v, true; }},
        {"--data-dir", [](CommandLine& c, const std::string& v) { return c.dataDir = v, true; }},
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
        {"--fps", [](CommandLine& c,
                     const std::string& v) { return parseNumber(v, c.fps) && c.fps > 0 && c.fps <= 1000; }},
    };
    return options;
}

}  // namespace

std::optional<int64_t> CommandLine::parseUtc(const std::string& text) {
    int y, mo, d, h, mi, s;
    char z = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 ||
        z != 'Z' || text.size() != 20)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    std::time_t t = timegm(&tm);
    std::tm back{};
    gmtime_r(&t, &back);
    if (back.tm_mday != d || back.tm_mon != mo - 1 || back.tm_hour != h) return std::nullopt;
    return platform::DeviceClock::fromUnixSeconds(static_cast<double>(t));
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
            if (!it->second(c, argv[++i])) {
                error = "bad value for " + arg + ": " + argv[i];
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    if (c.headless && c.script.empty() && !c.help) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return c;
}

std::string CommandLine::usage() {
    return "usage: marlo [options]                        play in a window\n"
           "       marlo --headless --script FILE [options]  run a script without a window (FILE may be -)\n"
           "options:\n"
           "  --data-dir DIR    folder of the saved state (default: the user data folder)\n"
           "  --lang ja|en      the device language (default: the system's)\n"
           "  --seed N          random seed (default 1 in headless runs)\n"
           "  --now TIME        the device clock at boot, UTC, \"2026-01-01T09:00:00Z\" (default: the real "
           "clock)\n"
           "  --tz-offset MIN   the device's UTC offset in minutes (default: the system's)\n"
           "  --fps N           frames per second of game time (default 60)\n"
           "  --help            this text\n";
}

}  // namespace marlo
