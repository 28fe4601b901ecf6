#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/desktop/CommandRunner.h"

namespace platform {

// Programs as child processes (posix_spawnp on the PATH): stdin and stdout go nowhere, the start
// of stderr is kept for the log. A program that outlives the time limit is killed.
class ProcessRunner : public CommandRunner {
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 3000;
    static constexpr size_t MAX_ERROR_OUTPUT = 512;

    explicit ProcessRunner(int timeoutMs = DEFAULT_TIMEOUT_MS) : timeoutMs_(timeoutMs) {}
    // Collects the started programs that have ended; the others go on without us.
    ~ProcessRunner() override;

    Result run(const std::vector<std::string>& argv) override;
    void start(const std::vector<std::string>& argv) override;

private:
    // Waits for the child up to the deadline, reading its stderr meanwhile.
    Result finish(pid_t pid, int errorPipe, const std::string& program);
    void reapStarted();

    int timeoutMs_;
    std::vector<pid_t> started_;
};

}  // namespace platform
