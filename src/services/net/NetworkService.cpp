/*
 * Downloads a URL and hands the parsed JSON to a callback. downloadJson starts the routine _call,
 * which begins the transfer through _start and looks once a frame whether it has finished or run
 * out of time. The result then goes to _relayJson, which checks the body before parsing it.
 */
#include "services/net/NetworkService.h"

#include <nlohmann/json.hpp>

#include "core/ConfigDepthCheck.h"

namespace Brell {

void NetworkService::downloadJson(const std::string& url, JsonCallback callback) {
    startRoutine(_call(url, {*this, [this, url, callback](const std::optional<platform::HttpResponse>& r) {
                                 _relayJson(url, r, callback);
                             }}));
}

platform::Routine NetworkService::_call(std::string url, ResponseCallback callback) {
    std::shared_ptr<Transfer> transfer = _start(url);
    Session session;
    while (true) {
        session.time += context().time().deltaTime();
        // Looked at before the time limit, so an answer that arrives in the limit's last frame
        // still counts.
        if (transfer->finished) break;
        if (session.time >= TIMEOUT) {
            context().log().info("timeout");
            // Nobody waits for it any more, so it no longer holds a headless run to real time.
            if (transfer->id) context().http().cancel(*transfer->id);
            break;
        }
        co_await platform::nextFrame();
    }
    std::optional<platform::HttpResponse> response;
    // After a timeout the response stays empty, which is how _relayJson tells it from a failed
    // answer.
    if (transfer->finished) response = transfer->response;
    callback(response);
}

std::shared_ptr<NetworkService::Transfer> NetworkService::_start(const std::string& url) {
    auto transfer = std::make_shared<Transfer>();
    // The lambda shares ownership of the transfer, so an answer that comes after _call has given
    // up still writes to a live object.
    platform::HttpClient::Done done{*this, [transfer](const platform::HttpResponse& r) {
                                        transfer->finished = true;
                                        transfer->response = r;
                                    }};
    // A set fetch replaces the HTTP client. The transfer then has no id, so a timeout has nothing
    // to cancel.
    if (fetch) {
        fetch(url, std::move(done));
        return transfer;
    }
    platform::HttpRequest request;
    request.url = url;
    request.timeoutMs = TRANSFER_LIMIT_MS;
    request.maxBodyBytes = MAX_BODY_BYTES;
    transfer->id = context().http().send(std::move(request), std::move(done));
    return transfer;
}

void NetworkService::_relayJson(const std::string& url, const std::optional<platform::HttpResponse>& response,
                                const JsonCallback& callback) {
    // After a timeout the caller's callback is not called at all.
    if (!response) return;
    if (!response->ok()) context().log().warn("download " + url + ": " + response->error);
    // Checked before parsing, so a body nested too deeply does not reach the parser. A failed
    // answer is logged above, but its body takes the same path.
    if (auto why = ConfigDepthCheck::check(response->body, MAX_DEPTH)) {
        context().log().warn("download " + url + ": body refused, " + *why);
        return;
    }
    callback(nlohmann::json::parse(response->body));
}

}  // namespace Brell
