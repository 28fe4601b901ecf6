#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marlo {

class ScriptDriver;
struct ScriptCommand;

// Bounds of a numeric argument, ends included.
struct ArgRange {
    double lo, hi;
};

// One command of a driver script: its name, how many arguments it takes, the bounds of its
// leading arguments (which must be numbers), what else its arguments must be, and what runs it.
// The parser and the driver read the same table, ScriptDriver::commands().
struct DriverCommand {
    using Result = std::optional<std::string>;  // an error, or none

    std::string_view name;
    size_t minArgs, maxArgs;
    std::vector<ArgRange> numbers;
    Result (*check)(const ScriptCommand&);  // none, or why the arguments cannot run
    Result (*run)(ScriptDriver&, const ScriptCommand&);
};

}  // namespace marlo
