/*
 * A single worker thread takes commands from `queued` in order, runs each one, and puts its result
 * in `finished`; poll() then hands the results to their callbacks on the thread that calls it. All
 * of this state sits in Shared behind one mutex, and the worker holds its own reference to it.
 * `unfinished` counts a command from submit() until poll() takes its result, which is how drain()
 * knows whether to go on waiting.
 */
#include "platform/desktop/CommandQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace platform {

struct CommandQueue::Shared {
    struct Job {
        std::vector<std::string> argv;
        Done done;
    };
    std::mutex mutex;
    std::condition_variable wake, ended;
    std::deque<Job> queued;
    std::vector<std::pair<Done, CommandRunner::Result>> finished;
    size_t unfinished = 0;
    bool running = false;
    bool stop = false;
};

CommandQueue::CommandQueue(std::shared_ptr<CommandRunner> runner) : shared_(std::make_shared<Shared>()) {
    thread_ = std::thread(&CommandQueue::work, shared_, std::move(runner));
}

CommandQueue::~CommandQueue() {
    bool running = false;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
        shared_->queued.clear();
        // Read under the lock that sets `stop`: when it is false the worker can start no further
        // command, so join() returns promptly.
        running = shared_->running;
    }
    shared_->wake.notify_all();
    // The thread owns what it uses, so it may finish after us.
    if (running) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

void CommandQueue::work(std::shared_ptr<Shared> shared, std::shared_ptr<CommandRunner> runner) {
    std::unique_lock lock(shared->mutex);
    while (true) {
        shared->wake.wait(lock, [&] { return shared->stop || !shared->queued.empty(); });
        if (shared->stop) return;
        Shared::Job job = std::move(shared->queued.front());
        shared->queued.pop_front();
        shared->running = true;
        // The lock is released while the program runs, so submit() and poll() don't wait for it.
        lock.unlock();
        CommandRunner::Result result = runner->run(job.argv);
        lock.lock();
        shared->running = false;
        shared->finished.emplace_back(std::move(job.done), std::move(result));
        shared->ended.notify_all();
    }
}

void CommandQueue::submit(std::vector<std::string> argv, Done done) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->queued.push_back({std::move(argv), std::move(done)});
        ++shared_->unfinished;
    }
    shared_->wake.notify_one();
}

void CommandQueue::poll() {
    std::vector<std::pair<Done, CommandRunner::Result>> results;
    {
        std::lock_guard lock(shared_->mutex);
        results.swap(shared_->finished);
        shared_->unfinished -= results.size();
    }
    // Callbacks run unlocked, so one may call submit() without deadlock.
    for (auto& [done, result] : results)
        if (done) done(result);
}

bool CommandQueue::drain(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        poll();
        std::unique_lock lock(shared_->mutex);
        if (shared_->unfinished == 0) return true;
        if (!shared_->finished.empty()) continue;
        // With a limit of 0 this doesn't wait, though poll() has still run once.
        if (!shared_->ended.wait_until(lock, deadline, [&] { return !shared_->finished.empty(); }))
            return false;
    }
}

size_t CommandQueue::unfinished() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->unfinished;
}

}  // namespace platform
