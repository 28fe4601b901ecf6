#pragma once
#include <string>

namespace BrellAD {

// Network B: no SDK behind it. Its location ids start at the deployed app's default accounts
// (settings) until the facade hands it an account set's.
class NetBWrapper {
public:
    struct State {
        State();
        std::string IOSLocationID;
        std::string AndroidLocationID;
        std::string IOSInterLocationID;
        std::string AndroidInterLocationID;
    };
    static State& state();

    static void initBanner() {}
    static void initInterstitial() {}
    static void showInterstitial() {}
    static void hide() {}
};

}  // namespace BrellAD
