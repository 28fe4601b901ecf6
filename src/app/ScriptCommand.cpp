#include "app/ScriptCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/input/KeyNames.h"
#include "platform/text/Utf8.h"

namespace marlo {

namespace {

// The whole text as a finite decimal number.
std::optional<double> decimal(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    auto [stop, error] = std::from_chars(s.data(), end, v);
    if (s.empty() || error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

struct Range {
    double lo, hi;
};

// A day of game time: longer runs go in steps, so that a script cannot run for years.
constexpr Range SECONDS_OF_PLAY{0, 86400};
constexpr Range FRAMES{0, 86400 * 60};
// Longer than the whole calendar (years 1 to 9999): the clock saturates at its ends.
constexpr Range CLOCK_MOVE{-4e11, 4e11};
// World units: far beyond the tank, still well inside what a float holds on screen.
constexpr Range WORLD{-1000, 1000};
constexpr Range DRAG_SECONDS{0, 600};

struct Shape {
    size_t minArgs, maxArgs;
    std::vector<Range> numbers;  // bounds of the leading arguments, which must be numbers
};

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table = {
        {"advance", {1, 1, {SECONDS_OF_PLAY}}},
        {"frames", {1, 1, {FRAMES}}},
        {"clock", {1, 1, {CLOCK_MOVE}}},
        {"pause", {0, 0, {}}},
        {"resume", {0, 0, {}}},
        {"relaunch", {0, 0, {}}},
        {"press", {1, 1, {}}},
        {"dialog", {1, 1, {}}},
        {"tap", {2, 2, {WORLD, WORLD}}},
        {"tapobj", {1, 1, {}}},
        {"drag", {4, 5, {WORLD, WORLD, WORLD, WORLD, DRAG_SECONDS}}},
        {"key", {1, 1, {}}},
        {"type", {1, 1, {}}},
        {"paste", {1, 1, {}}},
        {"dump", {0, 0, {}}},
        {"prefs", {1, 1, {}}},
        {"log", {0, 0, {}}},
        {"screenshot", {1, 1, {}}},
    };
    return table;
}

std::string format(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Reads the leading numeric arguments into c.numbers; why they do not fit the shape, or none.
std::optional<std::string> readNumbers(ScriptCommand& c, const Shape& s) {
    if (c.args.size() < s.minArgs || c.args.size() > s.maxArgs)
        return "wrong number of arguments for " + c.name;
    for (size_t k = 0; k < std::min(s.numbers.size(), c.args.size()); ++k) {
        std::optional<double> v = decimal(c.args[k]);
        if (!v) return "not a number: " + c.args[k];
        const Range& r = s.numbers[k];
        if (*v < r.lo || *v > r.hi)
            return "out of range for " + c.name + ": " + c.args[k] + " (" + format(r.lo) + " to " +
                   format(r.hi) + ")";
        c.numbers.push_back(*v);
    }
    return std::nullopt;
}

// A key name no key has would hold nothing; a text that is not UTF-8 would be saved as a name.
std::optional<std::string> badText(const ScriptCommand& c) {
    if (c.name == "key" && !platform::KeyNames::known(c.args[0])) return "unknown key: " + c.args[0];
    if ((c.name == "type" || c.name == "paste") && !platform::utf8::valid(c.args[0]))
        return "not UTF-8 text for " + c.name;
    return std::nullopt;
}

std::optional<std::vector<std::string>> tokenize(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string token;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return std::nullopt;
            token = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                token += line[i++];
        }
        out.push_back(token);
    }
    return out;
}

}  // namespace

std::string ScriptCommand::unescape(const std::string& text) {
    static const std::map<char, char> controls = {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'\\', '\\'}};
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        auto control = i + 1 < text.size() && text[i] == '\\' ? controls.find(text[i + 1]) : controls.end();
        if (control == controls.end()) {
            out += text[i];
        } else {
            out += control->second;
            ++i;
        }
    }
    return out;
}

std::optional<std::vector<ScriptCommand>> ScriptCommand::parseScript(std::istream& in, int& badLine,
                                                                     std::string& error) {
    std::vector<ScriptCommand> commands;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        auto tokens = tokenize(text);
        badLine = number;
        if (!tokens) {
            error = "unterminated quote";
            return std::nullopt;
        }
        if (tokens->empty() || (*tokens)[0][0] == '#') continue;
        ScriptCommand c{number, (*tokens)[0], {tokens->begin() + 1, tokens->end()}, {}};
        auto shape = shapes().find(c.name);
        if (shape == shapes().end()) {
            error = "unknown command: " + c.name;
            return std::nullopt;
        }
        if (auto bad = readNumbers(c, shape->second); bad || (bad = badText(c))) {
            error = *bad;
            return std::nullopt;
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace marlo
