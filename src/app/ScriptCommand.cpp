/*
 * Turns the text of a driver script into commands ready to run, or into one reason and line number
 * why it cannot. parseScript() cuts each line into tokens, looks the first one up in the table and
 * lets that entry judge the rest: argument count, numeric ranges, then its own check. The first
 * bad line ends the parse and drops the commands read so far, so a caller never gets half a
 * script.
 */
#include "app/ScriptCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace marlo {

namespace {

// The whole text as a finite decimal number.
std::optional<double> decimal(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    auto [stop, error] = std::from_chars(s.data(), end, v);
    // from_chars stops where the number ends, so "3x" shows as a stop short of the end. It also
    // accepts "nan", which no range comparison would catch.
    if (s.empty() || error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string format(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Reads the leading numeric arguments into c.numbers; why they do not fit the command, or none.
std::optional<std::string> readNumbers(ScriptCommand& c, const DriverCommand& s) {
    if (c.args.size() < s.minArgs || c.args.size() > s.maxArgs)
        return "wrong number of arguments for " + c.name;
    // Ranges and arguments may differ in number: drag with 4 arguments and 5 ranges yields 4
    // numbers, and its handler tells the missing one by the size.
    for (size_t k = 0; k < std::min(s.numbers.size(), c.args.size()); ++k) {
        std::optional<double> v = decimal(c.args[k]);
        if (!v) return "not a number: " + c.args[k];
        const ArgRange& r = s.numbers[k];
        if (*v < r.lo || *v > r.hi)
            return "out of range for " + c.name + ": " + c.args[k] + " (" + format(r.lo) + " to " +
                   format(r.hi) + ")";
        c.numbers.push_back(*v);
    }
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
        // A quote counts only at the start of a token: "a b" gives the one token a b, while x"a b"
        // gives x"a and b".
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
            // The second character of the pair is used up: two backslashes and an n give a
            // backslash and an n, not a line break.
            ++i;
        }
    }
    return out;
}

std::optional<std::vector<ScriptCommand>> ScriptCommand::parseScript(std::istream& in,
                                                                     std::span<const DriverCommand> table,
                                                                     int& badLine, std::string& error) {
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
        auto entry = std::find_if(table.begin(), table.end(),
                                  [&](const DriverCommand& d) { return d.name == c.name; });
        if (entry == table.end()) {
            error = "unknown command: " + c.name;
            return std::nullopt;
        }
        // Points into the caller's table, which must outlive the commands.
        c.command = &*entry;
        // The entry's check runs only once count and ranges have passed, so it may index the
        // arguments.
        if (auto bad = readNumbers(c, *entry); bad || (entry->check && (bad = entry->check(c)))) {
            error = *bad;
            return std::nullopt;
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace marlo
