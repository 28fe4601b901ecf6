#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace marlo::test {

// A real HTTP server on 127.0.0.1 (cpp-httplib) on a port of its own, for tests and benchmarks of
// what the game sends. It records every request and answers each with the current reply, or
// holds it open (a collector that never answers) until release() or its end.
class LocalHttpServer {
public:
    struct Received {
        std::string method, path, body, contentType;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const;
    void reply(int status, std::string body);
    // Requests from now on are answered this long after they arrive (a slow server).
    void delay(std::chrono::milliseconds wait);
    // Requests from now on wait unanswered.
    void hold();
    void release();

    std::vector<Received> received() const;
    size_t receivedCount() const;
    // Requests being held open right now.
    size_t heldCount() const;

private:
    void handle(const std::string& method, const std::string& path, const std::string& body,
                const std::string& contentType, int& status, std::string& reply);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Received> received_;
    int status_ = 200;
    std::string body_ = "ok";
    std::chrono::milliseconds delay_{0};
    bool holding_ = false;
    bool stopping_ = false;
    size_t held_ = 0;
};

}  // namespace marlo::test
