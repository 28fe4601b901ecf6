#pragma once
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/DriverCommand.h"

namespace marlo {

// One line of a driver script.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    // The leading arguments that are numbers, as read and bounds-checked by the parser.
    std::vector<double> numbers;
    // The table entry of the command's name.
    const DriverCommand* command = nullptr;

    // Splits a script into commands of the table; arguments in double quotes may hold spaces.
    // Blank lines and lines starting with '#' are skipped. On an unknown command or bad arguments
    // returns none with the line and reason set.
    static std::optional<std::vector<ScriptCommand>> parseScript(std::istream& in,
                                                                 std::span<const DriverCommand> table,
                                                                 int& badLine, std::string& error);

    // A leading numeric argument as a float: inside its bounds, so it converts without fail (a
    // tiny one to 0).
    float coordinate(size_t index) const { return static_cast<float>(numbers.at(index)); }

    // A text argument with "\n", "\r" and "\t" as control characters and "\\" as a
    // backslash; any other backslash stays as it is.
    static std::string unescape(const std::string& text);
};

}  // namespace marlo
