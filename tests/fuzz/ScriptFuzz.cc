// The driver's script parser: any text gives commands or one error with its line, and every
// command it accepts has arguments inside their bounds that convert as the driver converts them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptCommand.h"
#include "app/ScriptDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    int badLine = 0;
    std::string error;
    auto commands = marlo::ScriptCommand::parseScript(in, marlo::ScriptDriver::commands(), badLine, error);
    if (!commands) {
        if (error.empty() || badLine < 1) __builtin_trap();
        return 0;
    }
    for (const auto& c : *commands) {
        if (c.line < 1 || c.name.empty()) __builtin_trap();
        // What the driver does with the numbers it was given.
        for (size_t k = 0; k < c.numbers.size(); ++k) {
            if (!(std::fabs(c.numbers[k]) <= 4e11)) __builtin_trap();
            (void)c.coordinate(k);
            (void)static_cast<long>(std::ceil(c.numbers[k] * 1000));
        }
    }
    return 0;
}
