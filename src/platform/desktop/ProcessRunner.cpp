/*
 * Starts programs with posix_spawnp, either waiting for them or letting them go on. run sends the
 * child's stderr into a pipe, and finish alternates between checking for its end and draining that
 * pipe until the deadline. start records the process id, and reapStarted later collects those that
 * have ended so that they do not stay behind as zombies.
 */
#include "platform/desktop/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// stdin and stdout on /dev/null, stderr on errorFd (or /dev/null when it is -1). 0 or an errno.
int spawn(const std::vector<std::string>& argv, int errorFd, pid_t& pid) {
    std::vector<char*> args;
    // The pointers reach into argv's strings, which outlive the spawn call; the list must end in a
    // null pointer.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (errorFd >= 0) {
        // The duplicate on descriptor 2 does not inherit close-on-exec, so it survives into the
        // program while the pipe's own descriptors close.
        posix_spawn_file_actions_adddup2(&actions, errorFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    // Returns the error number itself instead of setting errno.
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

enum class Read { Nothing, Some, Closed };

// Reads what the pipe holds within waitMs.
Read readSome(int fd, int waitMs, std::string& into) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, waitMs) <= 0) return Read::Nothing;
    char buffer[256];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return Read::Closed;
    // Output past the limit is still read but dropped, so a talkative child does not block on a
    // full pipe. The last chunk may overshoot the limit; oneLine cuts it.
    if (into.size() < ProcessRunner::MAX_ERROR_OUTPUT) into.append(buffer, static_cast<size_t>(n));
    return Read::Some;
}

// One line for the log.
std::string oneLine(std::string text, size_t limit) {
    if (text.size() > limit) text.resize(limit);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

ProcessRunner::~ProcessRunner() {
    reapStarted();
}

CommandRunner::Result ProcessRunner::run(const std::vector<std::string>& argv) {
    Result result;
    if (argv.empty()) {
        result.error = "no program to run";
        return result;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return result;
    }
    pid_t pid = 0;
    int rc = spawn(argv, fds[1], pid);
    // While this copy of the write end stayed open, the read end would never report its close.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        result.error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return result;
    }
    result = finish(pid, fds[0], argv[0]);
    close(fds[0]);
    return result;
}

CommandRunner::Result ProcessRunner::finish(pid_t pid, int errorPipe, const std::string& program) {
    Result result;
    std::string output;
    bool open = true;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    int status = 0;
    // Zero means the child is still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain a zombie.
            waitpid(pid, &status, 0);
            result.error = program + " did not end within " + std::to_string(timeoutMs_) + " ms";
            return result;
        }
        if (open) {
            open = readSome(errorPipe, 5, output) != Read::Closed;
        } else {
            // A closed pipe makes poll return at once, so without this sleep the loop would spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // What it wrote just before it ended; a child it left behind may hold the pipe open.
    for (int i = 0; open && i < 64 && readSome(errorPipe, 0, output) == Read::Some; ++i) {
    }
    result.errorOutput = oneLine(output, MAX_ERROR_OUTPUT);
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else {
        // exitCode keeps its -1 here, as a signal leaves no exit code.
        result.error = program + " ended by signal " + std::to_string(WTERMSIG(status));
    }
    return result;
}

void ProcessRunner::start(const std::vector<std::string>& argv) {
    // Collects earlier children first, so ended ones wait no longer than the next start or the
    // destructor.
    reapStarted();
    pid_t pid = 0;
    if (!argv.empty() && spawn(argv, -1, pid) == 0) started_.push_back(pid);
}

void ProcessRunner::reapStarted() {
    // Zero means still running and keeps the entry; an ended child, or an id that can no longer be
    // waited for, is dropped. WNOHANG keeps this from blocking, even in the destructor.
    std::erase_if(started_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace platform
