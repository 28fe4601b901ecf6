#pragma once
#include "services/ad/NetESetting.h"

namespace BrellAD {

// Network E: no SDK behind it. It keeps the accounts the facade hands it.
class NetEWrapper {
public:
    struct State {
        NetESetting::BannerAccount bannerAccount;
        NetESetting::InterstitialAccount interstitialAccount;
        NetESetting::FullscreenInterstitialAccount fullscreenAccount;
        NetESetting::PopupAccount popupAccount;
    };
    static State& state();

    static void setTestMode() {}
    static void initBanner() {}
    static void initInterstitial() {}
    static void initFullscreen() {}
    static void initPopup() {}
    static void showBanner() {}
    static void showInterstitial() {}
    static void showFullscreen() {}
    static void showPopup() {}
};

}  // namespace BrellAD
