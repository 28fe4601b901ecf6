#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace marlo::test {

// A program started without a shell, its output in files; killed and reaped when dropped.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& out,
                 const std::filesystem::path& err);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void signal(int sig);
    // The exit status, 128 + the signal that ended it, or none if it still runs after `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit);
    // The whole text of a file the program wrote.
    static std::string read(const std::filesystem::path& file);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace marlo::test
