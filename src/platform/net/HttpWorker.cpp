/*
 * Runs HTTP transfers on one thread through a curl multi handle. submit() queues a request and
 * wakes the thread, which turns it into a Transfer, lets curl drive it and puts the response on
 * the finished list for takeFinished() to collect. The mutex guards the queue, the finished list
 * and the stop flag; the running transfers belong to the worker thread and need no lock. The
 * constructor loads curl first, because the other curl calls go through its table.
 */
#include "platform/net/HttpWorker.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/net/CurlLibrary.h"

namespace platform {

namespace {

// The longest the worker sleeps in one poll when nothing wakes it; transfers' own time limits
// are checked by curl well within it.
constexpr int IDLE_POLL_MS = 1000;
constexpr long MAX_REDIRECTS = 5;

// Loaded by the first worker, which refuses to start without it.
const CurlLibrary& curl() {
    return *CurlLibrary::load();
}

CURLM* asMulti(void* m) {
    return static_cast<CURLM*>(m);
}

}  // namespace

// One request in flight: its curl handle and the buffers the callbacks write to. Curl keeps raw
// pointers to this object, so it stays at one heap address behind a unique_ptr, even when the
// vector of running transfers grows.
struct HttpWorker::Transfer {
    Id id = 0;
    CURL* easy = nullptr;
    size_t maxBody = 0;
    size_t uploadSize = 0;
    bool overCap = false;
    HttpResponse response;
    std::string reason;  // of the last status line
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl().easy_cleanup(easy);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        // A body of exactly maxBody bytes still passes; the first chunk that would go beyond it is
        // not stored at all.
        if (t->response.body.size() + n > t->maxBody) {
            t->overCap = true;
            return 0;  // curl ends the transfer with a write error
        }
        t->response.body.append(data, n);
        return n;
    }

    // Keeps the reason phrase of the last status line ("HTTP/1.1 500 Internal Server Error").
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::string line(data, size * count);
        if (line.starts_with("HTTP/")) {
            size_t code = line.find(' ');
            // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 enclose the code, so the reason
            // starts at 13. Without a second space the reason is empty, which also clears the one
            // of an earlier redirect.
            size_t text = code == std::string::npos ? code : line.find(' ', code + 1);
            t->reason = text == std::string::npos ? "" : line.substr(text + 1);
            while (!t->reason.empty() && (t->reason.back() == '\r' || t->reason.back() == '\n'))
                t->reason.pop_back();
        }
        // Curl takes any other count as a failure and would end the transfer.
        return size * count;
    }

    void configure(const HttpRequest& r) {
        maxBody = r.maxBodyBytes;
        curl().easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Zero would mean no limit to curl, so a timeout of 0 or less becomes 1 ms.
        curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, r.timeoutMs));
        // Keeps curl from using signals for its timeouts, which does not work well with several
        // threads.
        curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A pending name lookup must not hold up the app's exit.
        curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Refuses a body whose announced length is over the cap before it is downloaded; onBody
        // counts the bytes that really arrive, for servers that announce none.
        curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl().easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        // CURLOPT_PRIVATE only stores the pointer; collectDone() finds the transfer by its easy
        // handle.
        curl().easy_setopt(easy, CURLOPT_PRIVATE, this);
        uploadSize = r.method == HttpRequest::Method::Post ? r.formBody.size() : 0;
        if (r.method == HttpRequest::Method::Post) {
            // The size must be set before the copy, or curl would measure the body as a C string
            // and stop at a zero byte. Curl needs its own copy because the request is destroyed
            // when startQueued() returns.
            curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.formBody.size()));
            curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.formBody.c_str());
        }
    }

    void finish(CURLcode code) {
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        long headerBytes = 0;
        curl_off_t uploaded = 0;
        curl().easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &headerBytes);
        curl().easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        // A form of 7 bytes counts as sent once headers went out and 7 body bytes were uploaded;
        // for a GET the headers are enough.
        response.requestSent = headerBytes > 0 && static_cast<size_t>(uploaded) >= uploadSize;
        // Tested first, because onBody's refusal reaches this point as a plain write error that
        // would hide the real reason.
        if (overCap || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "response body over " + std::to_string(maxBody) + " bytes";
        } else if (code != CURLE_OK) {
            response.error = curl().easy_strerror(code);
            if (errorText[0]) response.error += std::string(": ") + errorText;
        } else if (response.status >= 400) {
            response.error = "HTTP " + std::to_string(response.status) + (reason.empty() ? "" : " " + reason);
        }
        // Drops a partial body, and also the page a server sends along with a 404 or 500.
        if (!response.ok()) response.body.clear();
    }
};

HttpWorker::HttpWorker() {
    if (!CurlLibrary::load())
        throw std::runtime_error("cannot start the HTTP client: libcurl cannot be loaded");
    multi_ = curl().multi_init();
    if (!multi_) throw std::runtime_error("cannot start the HTTP client");
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        // The order matters: set the flag, wake the thread out of its poll, join it, and only then
        // free the multi handle it was using.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    curl().multi_wakeup(asMulti(multi_));
    thread_.join();
    curl().multi_cleanup(asMulti(multi_));
}

void HttpWorker::submit(Id id, HttpRequest request) {
    {
        std::lock_guard lock(mutex_);
        queued_.emplace_back(id, std::move(request));
    }
    curl().multi_wakeup(asMulti(multi_));
}

HttpWorker::Finished HttpWorker::takeFinished() {
    // Reading a false that is just out of date does no harm: the result stays in the list for the
    // next call.
    if (!anyFinished_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(mutex_);
    anyFinished_.store(false, std::memory_order_relaxed);
    return std::exchange(finished_, {});
}

void HttpWorker::deliver(Id id, HttpResponse response) {
    std::lock_guard lock(mutex_);
    finished_.emplace_back(id, std::move(response));
    anyFinished_.store(true, std::memory_order_release);
}

void HttpWorker::run() {
    std::vector<std::unique_ptr<Transfer>> running;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            // Checked once per round, so a stop also leaves requests that are still queued
            // unstarted.
            if (stop_) break;
        }
        startQueued(running);
        int active = 0;
        curl().multi_perform(asMulti(multi_), &active);
        collectDone(running);
        // Sleeps until a socket is ready, a curl timer is due or multi_wakeup() is called. A
        // wake-up sent while the thread is busy above makes this call return at once, so a request
        // queued meanwhile does not wait out the full second.
        curl().multi_poll(asMulti(multi_), nullptr, 0, IDLE_POLL_MS, nullptr);
    }
    // Handles must leave the multi handle before the Transfer destructors clean them up, which
    // happens when this function returns.
    for (auto& t : running)
        curl().multi_remove_handle(asMulti(multi_), t->easy);
}

void HttpWorker::startQueued(std::vector<std::unique_ptr<Transfer>>& running) {
    std::vector<std::pair<Id, HttpRequest>> batch;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole queue in one swap, so submit() never waits while transfers are being set
        // up.
        batch.swap(queued_);
    }
    for (auto& [id, request] : batch) {
        auto t = std::make_unique<Transfer>();
        t->id = id;
        t->easy = curl().easy_init();
        if (!t->easy) {
            t->response.error = "cannot start a transfer";
            // A request that cannot start still gets a response, so its caller hears about it.
            deliver(id, std::move(t->response));
            continue;
        }
        t->configure(request);
        curl().multi_add_handle(asMulti(multi_), t->easy);
        running.push_back(std::move(t));
    }
}

void HttpWorker::collectDone(std::vector<std::unique_ptr<Transfer>>& running) {
    int left = 0;
    while (CURLMsg* msg = curl().multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(running.begin(), running.end(),
                               [easy = msg->easy_handle](const auto& t) { return t->easy == easy; });
        if (it == running.end()) continue;
        Transfer& t = **it;
        // The result is read before the handle is removed, because removing it invalidates msg.
        t.finish(msg->data.result);
        curl().multi_remove_handle(asMulti(multi_), t.easy);
        deliver(t.id, std::move(t.response));
        // Destroys the Transfer and its easy handle; t must not be used after this.
        running.erase(it);
    }
}

}  // namespace platform
