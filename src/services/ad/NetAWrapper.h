#pragma once
#include <string>

namespace BrellAD {

// Network A: no SDK behind it. It keeps the interstitial account the facade hands it.
class NetAWrapper {
public:
    struct State {
        std::string API_KEY;
        std::string SPOT_ID;
        bool is_ready = false;
    };
    // The adapter's "static" fields, one set per run.
    static State& state();

    static void initInterstitial();
    static void showInterstitial() {}
    static void hide() {}
};

}  // namespace BrellAD
