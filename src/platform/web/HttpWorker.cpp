// The page's HTTP: the browser's fetch runs every transfer, so the frame loop never waits on the
// network and nothing here needs a thread. The same rules as on the desktop: http and https
// only, a time limit and a cap on the body of every request.
#include "platform/net/HttpWorker.h"

#include <emscripten.h>

#include <string>

namespace platform {

namespace {

// clang-format off
EM_JS(void, fetch_start, (double id, int post, const char* url, const char* form, double timeoutMs,
                          double maxBytes), {
    Module.marloHttp.start(id, post, UTF8ToString(url), UTF8ToString(form), timeoutMs, maxBytes);
});
EM_JS(int, fetch_next_size, (), {
    return Module.marloHttp.nextSize();
});
EM_JS(void, fetch_take, (double* id, int* status, char* body, char* error, int errorSize), {
    Module.marloHttp.take(id, status, body, error, errorSize);
});
// clang-format on

constexpr int ERROR_TEXT_BYTES = 512;

}  // namespace

HttpWorker::HttpWorker() = default;

// Transfers still running are dropped by the page: their results find no one to take them.
HttpWorker::~HttpWorker() {
    EM_ASM({ Module.marloHttp.forget(); });
}

void HttpWorker::submit(Id id, HttpRequest request) {
    fetch_start(static_cast<double>(id), request.method == HttpRequest::Method::Post, request.url.c_str(),
                request.formBody.c_str(), static_cast<double>(request.timeoutMs),
                static_cast<double>(request.maxBodyBytes));
}

HttpWorker::Finished HttpWorker::takeFinished() {
    Finished out;
    for (int size = fetch_next_size(); size >= 0; size = fetch_next_size()) {
        HttpResponse response;
        response.body.resize(static_cast<size_t>(size));
        double id = 0;
        int status = 0;
        char error[ERROR_TEXT_BYTES] = {};
        fetch_take(&id, &status, response.body.data(), error, ERROR_TEXT_BYTES);
        response.status = status;
        response.error = error;
        if (!response.ok()) response.body.clear();
        out.emplace_back(static_cast<Id>(id), std::move(response));
    }
    return out;
}

}  // namespace platform
