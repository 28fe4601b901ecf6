#pragma once
#include <string>
#include <vector>

namespace platform {

// Runs programs by argument vector, never through a shell, so no text handed over (a title
// from the string table, a path) is ever read as a command.
class CommandRunner {
public:
    struct Result {
        int exitCode = -1;        // -1 when it did not run to its end
        std::string error;        // why it did not start or end; empty when it ended
        std::string errorOutput;  // the start of what it wrote to stderr

        bool ok() const { return error.empty() && exitCode == 0; }
        // For the development log.
        std::string describe() const;
    };

    virtual ~CommandRunner() = default;

    // Runs it to its end, or stops it at the runner's time limit.
    virtual Result run(const std::vector<std::string>& argv) = 0;
    // Starts it and goes on without waiting.
    virtual void start(const std::vector<std::string>& argv) = 0;
};

}  // namespace platform
