#pragma once
#include <cstddef>
#include <string>

namespace platform {

// One request as the HTTP client sends it. Every request has a time limit and a cap on the
// body it accepts, so a slow or hostile server costs a bounded wait and bounded memory.
struct HttpRequest {
    enum class Method { Get, Post };

    static constexpr long DEFAULT_TIMEOUT_MS = 10'000;
    static constexpr size_t MAX_BODY_BYTES = 1 << 20;

    Method method = Method::Get;
    std::string url;
    // POST only: sent as an HTML form (application/x-www-form-urlencoded).
    std::string formBody;
    long timeoutMs = DEFAULT_TIMEOUT_MS;
    size_t maxBodyBytes = MAX_BODY_BYTES;
};

}  // namespace platform
