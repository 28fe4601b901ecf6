#pragma once
#include <optional>

#include "platform/core/Callback.h"
#include "services/ad/NetDSetting.h"

namespace BrellAD {

// Network D: no SDK behind it, so it never has a video ready.
class NetDWrapper {
public:
    struct State {
        std::optional<NetDSetting::MovieAccount> account;
        platform::Callback<bool> _c;  // the request that would be answered once a video played
    };
    static State& state();

    static void setTestMode() {}
    static void init() {}
    static bool canPlay() { return false; }
    static void play(platform::Callback<bool> callback) { state()._c = std::move(callback); }
};

}  // namespace BrellAD
