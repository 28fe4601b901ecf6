#pragma once
#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "services/ad/NetFSetting.h"

namespace BrellAD {

// Network F: settings and an adapter, but the facade never chooses it. Its SDK would report
// reward-video events by name through onNetFEventReceived.
class NetFWrapper {
public:
    struct State {
        std::optional<NetFSetting::Account> account;
        // Where the listener's messages go: the scene connects it to the ticker.
        platform::Callback<const std::string&> ticker;
    };
    static State& state();

    static void init() {}
    static void showInterstisial() {}
    static void showRewardMovie() {}
    static void onNetFEventReceived(const std::string& ev);

    // The ticker message for an event text, by the first rule that matches; none for others.
    static std::optional<std::string> tickerMessage(const std::string& ev);
};

}  // namespace BrellAD
