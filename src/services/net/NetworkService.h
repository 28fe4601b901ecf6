#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/BrellSingletonMonoBehaviour.h"
#include "platform/core/Callback.h"
#include "platform/net/HttpClient.h"
#include "platform/routine/Routine.h"

namespace Brell {

// Downloads with a time limit counted in game time, polled once a frame; the result comes back
// parsed as JSON. A download that has not finished within TIMEOUT seconds is given up.
class NetworkService : public SingletonMonoBehaviour<NetworkService> {
public:
    struct Session {
        float time = 0;  // seconds spent so far
    };

    using JsonCallback = platform::Callback<const nlohmann::json&>;
    // The finished response, or none when the download was given up.
    using ResponseCallback = platform::Callback<const std::optional<platform::HttpResponse>&>;
    // Starts one GET; the run's HTTP client unless a test puts its own transport here.
    using Fetch = std::function<void(const std::string& url, platform::HttpClient::Done done)>;

    float TIMEOUT = 10;
    // What a downloaded JSON text may be: anything larger or deeper is refused unread.
    static constexpr size_t MAX_BODY_BYTES = 64 * 1024;
    static constexpr int MAX_DEPTH = 8;
    // Only bounds a transfer while the game stalls; the game-time limit decides otherwise.
    static constexpr long TRANSFER_LIMIT_MS = 20'000;

    Fetch fetch;

    // Calls back with the body parsed as JSON; not at all on timeout or for a body that is not
    // JSON (logged).
    void downloadJson(const std::string& url, JsonCallback callback);

private:
    struct Transfer {
        bool finished = false;
        platform::HttpResponse response;
        std::optional<platform::HttpClient::Id> id;  // none when a test's fetch carries it
    };

    platform::Routine _call(std::string url, ResponseCallback callback);
    std::shared_ptr<Transfer> _start(const std::string& url);
    void _relayJson(const std::string& url, const std::optional<platform::HttpResponse>& response,
                    const JsonCallback& callback);
};

}  // namespace Brell
