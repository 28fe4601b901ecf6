/*
 * Turns calls into requests for a worker and hands the responses back through callbacks. Each
 * request gets an id under which its callback waits in the pending map; poll() matches finished
 * responses to that map, so cancelling is no more than removing the entry.
 */
#include "platform/net/HttpClient.h"

#include <cctype>

#include "platform/net/HttpWorker.h"

namespace platform {

HttpClient::HttpClient() = default;

// Defined here because destroying the unique_ptr needs the complete HttpWorker, which the header
// only declares.
HttpClient::~HttpClient() = default;

HttpClient::Id HttpClient::get(const std::string& url, Done done, long timeoutMs) {
    HttpRequest r;
    r.url = url;
    r.timeoutMs = timeoutMs;
    return send(std::move(r), std::move(done));
}

HttpClient::Id HttpClient::postForm(const std::string& url, const Form& form, Done done, long timeoutMs) {
    HttpRequest r;
    r.method = HttpRequest::Method::Post;
    r.url = url;
    r.formBody = encodeForm(form);
    r.timeoutMs = timeoutMs;
    return send(std::move(r), std::move(done));
}

HttpClient::Id HttpClient::send(HttpRequest request, Done done) {
    // The worker's constructor throws when curl is unavailable; no id has been used and no
    // callback stored by then.
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    Id id = nextId_++;
    pending_.emplace(id, std::move(done));
    worker_->submit(id, std::move(request));
    return id;
}

void HttpClient::poll() {
    // Also covers the time before the first send, when there is no worker yet.
    if (pending_.empty()) return;
    for (auto& [id, response] : worker_->takeFinished()) {
        // Looked up one by one, so a callback can still cancel a later result of the same batch.
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        Done done = std::move(it->second);
        // Removed before the call, since the callback may send or cancel and so change the map.
        pending_.erase(it);
        done(response);
    }
}

// Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
std::string HttpClient::percentEncoded(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up give a valid index into HEX: 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string HttpClient::encodeForm(const Form& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        if (!out.empty()) out += '&';
        out += percentEncoded(name) + '=' + percentEncoded(value);
    }
    return out;
}

}  // namespace platform
