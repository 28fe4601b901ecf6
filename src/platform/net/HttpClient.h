#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

class HttpWorker;

// Asynchronous HTTP for the game: http and https only, TLS verified, a time limit and a body
// cap on every request. Transfers run on a worker thread started with the first request;
// poll() (once a frame, from the frame loop) hands each result to its callback on the main
// thread. A callback whose owner died is dropped unheard.
class HttpClient {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Done = Callback<const HttpResponse&>;
    using Id = uint64_t;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    Id get(const std::string& url, Done done, long timeoutMs = HttpRequest::DEFAULT_TIMEOUT_MS);
    // Posts the fields, in their order, as an HTML form.
    Id postForm(const std::string& url, const Form& form, Done done,
                long timeoutMs = HttpRequest::DEFAULT_TIMEOUT_MS);
    Id send(HttpRequest request, Done done);
    // The caller no longer waits for it: its result is dropped unheard and it stops counting as
    // in flight.
    void cancel(Id id) { pending_.erase(id); }

    // Delivers the results that arrived since the last poll. Never blocks.
    void poll();
    // Requests sent whose result has not been delivered yet.
    size_t inFlight() const { return pending_.size(); }

    // "a=1&b=x%20y": the fields percent-encoded, in order.
    static std::string encodeForm(const Form& form);
    static std::string percentEncoded(const std::string& text);

private:
    std::unique_ptr<HttpWorker> worker_;
    std::unordered_map<Id, Done> pending_;
    Id nextId_ = 1;
};

}  // namespace platform
