#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/CommandRunner.h"

namespace platform {

// Runs programs one after another on a thread of its own, so that a slow service manager never
// holds up a frame. Their results come back, in order, through poll() on the frame loop.
class CommandQueue {
public:
    using Done = std::function<void(const CommandRunner::Result&)>;

    explicit CommandQueue(std::shared_ptr<CommandRunner> runner);
    // Drops what has not started; a command still running is left to end on its own (the runner's
    // time limit sees to it), unheard.
    ~CommandQueue();
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    // done may be empty.
    void submit(std::vector<std::string> argv, Done done);
    // Hands the results that came in since the last call to their callbacks.
    void poll();
    // Polls until every command submitted has ended, for at most `limit`; false when it gave up.
    bool drain(std::chrono::milliseconds limit);
    // Submitted commands whose results have not been handed over yet.
    size_t unfinished() const;

private:
    struct Shared;
    static void work(std::shared_ptr<Shared> shared, std::shared_ptr<CommandRunner> runner);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace platform
