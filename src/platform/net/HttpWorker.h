#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

// The thread that runs every transfer of one HTTP client through one curl multi handle. The
// frame loop only hands requests over and collects results; it never waits on the network. The
// page's build implements the same class over the browser's fetch (platform/web/HttpWorker.cpp).
class HttpWorker {
public:
    using Id = uint64_t;
    using Finished = std::vector<std::pair<Id, HttpResponse>>;

    HttpWorker();
    // Drops every transfer still running and joins the thread; nothing waits for a server.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(Id id, HttpRequest request);
    // Results of the transfers that ended since the last call.
    Finished takeFinished();

private:
    struct Transfer;

    void run();
    void startQueued(std::vector<std::unique_ptr<Transfer>>& running);
    void collectDone(std::vector<std::unique_ptr<Transfer>>& running);
    void deliver(Id id, HttpResponse response);

    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::mutex mutex_;
    std::vector<std::pair<Id, HttpRequest>> queued_;
    Finished finished_;
    // Lets the frame's poll skip the lock while nothing has ended.
    std::atomic<bool> anyFinished_{false};
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace platform
