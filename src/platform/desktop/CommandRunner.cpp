/*
 * Puts a result into words; an error takes precedence over exit code and stderr.
 */
#include "platform/desktop/CommandRunner.h"

namespace platform {

std::string CommandRunner::Result::describe() const {
    if (!error.empty()) return error;
    std::string out = "exit " + std::to_string(exitCode);
    if (!errorOutput.empty()) out += ": " + errorOutput;
    return out;
}

}  // namespace platform
