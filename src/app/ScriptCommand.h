#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace marlo {

// One line of a driver script.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;

    // Splits a script into commands; arguments in double quotes may hold spaces. Blank lines
    // and lines starting with '#' are skipped. On an unknown command or bad arguments returns
    // none with the line and reason set.
    static std::optional<std::vector<ScriptCommand>> parseScript(std::istream& in, int& badLine,
                                                                 std::string& error);

    // A numeric argument of a parsed command: the parser has checked it is a number within its
    // bounds, so it converts without fail (a tiny one to 0 as a float).
    double number(size_t index) const;
    float coordinate(size_t index) const { return static_cast<float>(number(index)); }
};

}  // namespace marlo
