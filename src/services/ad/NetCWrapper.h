#pragma once
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/sdk/AdSdk.h"

namespace BrellAD {

// Network C, the one network connected to an SDK: banners, interstitials and reward videos.
// Without an SDK installed the device counts as unsupported.
class NetCWrapper {
public:
    static constexpr const char* BANNER = "banner";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* REWARDED_VIDEO = "rewardedVideo";
    static constexpr float BANNER_RETRY_SECONDS = 1;

    struct State {
        std::string NET_C_ID;
        bool isHideBanner = false;
        std::shared_ptr<platform::sdk::AdSdk> sdk;
    };
    static State& state();
    // The SDK that serves network C in this run (the scene installs it; tests a fake).
    static void setSdk(std::shared_ptr<platform::sdk::AdSdk> sdk) { state().sdk = std::move(sdk); }

    static void init();
    static bool canPlay();
    // Tries once a second until the banner is ready, then shows it unless hidden meanwhile.
    static void showBanner();
    static void hideBanner();
    static bool isLoadedInterstitial();
    static void showInterstitial();
    // The callback hears true when the video was watched to the end, false when skipped or failed.
    static void play(platform::Callback<bool> callback);

private:
    static platform::sdk::AdSdk* _supportedSdk();
    static void _bannerWhenReady();
};

}  // namespace BrellAD
