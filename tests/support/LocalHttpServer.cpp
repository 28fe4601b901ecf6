/*
 * Runs an HTTP server on its own thread, with its workers going through handle() while the test
 * steers them under the same mutex. A request is recorded first, waits while the server holds,
 * then sits out the delay, and only then picks up the reply. Both waits use one condition
 * variable, so the destructor can cut either short.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace marlo::test {

namespace {
// Enough workers that every request a test holds open still gets one.
constexpr size_t WORKERS = 40;
}  // namespace

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    // One request a connection: nothing lingers in keep-alive when the server stops.
    server_->set_keep_alive_max_count(1);
    auto route = [this](const httplib::Request& req, httplib::Response& res) {
        int status = 200;
        std::string body;
        handle(req.method, req.path, req.body, req.get_header_value("Content-Type"), status, body);
        res.status = status;
        res.set_content(body, "text/plain");
    };
    server_->Get(".*", route);
    server_->Post(".*", route);
    // Bound here and not in the thread, so that url() has the port as soon as the constructor
    // returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is lost on a server that has not begun listening yet.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(mutex_);
        // Set before release() wakes the workers: those in a delay check it and leave at once.
        // Otherwise join() would have to sit out their delay.
        stopping_ = true;
    }
    release();
    server_->stop();
    thread_.join();
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::reply(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
}

void LocalHttpServer::delay(std::chrono::milliseconds wait) {
    std::lock_guard lock(mutex_);
    delay_ = wait;
}

void LocalHttpServer::hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
}

void LocalHttpServer::release() {
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

std::vector<LocalHttpServer::Received> LocalHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

size_t LocalHttpServer::receivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

size_t LocalHttpServer::heldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
}

void LocalHttpServer::handle(const std::string& method, const std::string& path, const std::string& body,
                             const std::string& contentType, int& status, std::string& reply) {
    std::unique_lock lock(mutex_);
    received_.push_back({method, path, body, contentType});
    ++held_;
    // Waiting gives the mutex back, so other requests can be recorded and the test can read the
    // counts meanwhile.
    released_.wait(lock, [this] { return !holding_; });
    --held_;
    // Released early when the server stops.
    if (delay_.count() > 0) released_.wait_for(lock, delay_, [this] { return stopping_; });
    // Read after the waits, so a reply() set while a request is held decides its answer.
    status = status_;
    reply = body_;
}

}  // namespace marlo::test
