#pragma once
#include <string>

#include "platform/core/Callback.h"

namespace platform::sdk {

// What the game's ad adapter needs from an ad network's SDK: banners, interstitials and reward
// videos by placement name. Results come back on the main thread through owned callbacks.
class AdSdk {
public:
    enum class ShowResult { Finished, Skipped, Failed };
    enum class BannerPosition { BottomCenter, TopCenter };

    virtual ~AdSdk() = default;

    // Ads can be shown on this device at all.
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& accountId) = 0;
    // The default placement (the reward video) can be shown now.
    virtual bool isReady() const = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    // Shows a placement and does not report how it went.
    virtual void show(const std::string& placement) = 0;
    // Shows a placement; the result arrives once (Failed at once when it cannot be shown).
    virtual void show(const std::string& placement, Callback<ShowResult> onResult) = 0;

    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void showBanner(const std::string& placement) = 0;
    // Takes the banner off the screen; it stays loaded.
    virtual void hideBanner() = 0;
};

}  // namespace platform::sdk
