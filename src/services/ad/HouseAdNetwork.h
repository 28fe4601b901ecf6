#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/sdk/AdSdk.h"

namespace platform {
class SceneObject;
}

namespace BrellAD {

class HouseAdCard;

// The desktop's own ad network behind network C: cards drawn by the game, nothing fetched.
// Its placements become ready a second after initialize; one card shows at a time.
class HouseAdNetwork : public platform::sdk::AdSdk {
public:
    static constexpr const char* VIDEO_TEMPLATE = "Prefabs/AD/HouseVideo";
    static constexpr const char* INTERSTITIAL_TEMPLATE = "Prefabs/AD/HouseInterstitial";
    static constexpr const char* BANNER_TEMPLATE = "Prefabs/AD/HouseBanner";
    // The banner's strip below its root, placed at the bottom or the top.
    static constexpr const char* BANNER_STRIP = "Strip";
    static constexpr double LOAD_SECONDS = 1;

    // supported false: the device has no videos (every request answers false at once).
    HouseAdNetwork(bool supported, float videoSeconds);

    bool isSupported() const override { return supported_; }
    void initialize(const std::string& accountId) override;
    bool isReady() const override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;
    void show(const std::string& placement, platform::Callback<ShowResult> onResult) override;
    void setBannerPosition(BannerPosition position) override;
    void showBanner(const std::string& placement) override;
    void hideBanner() override;

    // The card on screen, if any.
    HouseAdCard* card() const { return card_.get(); }
    platform::SceneObject* banner() const { return banner_.get(); }

private:
    bool _loaded() const;
    void _placeBanner();

    bool supported_;
    float videoSeconds_;
    bool initialized_ = false;
    double readyAt_ = 0;
    BannerPosition position_ = BannerPosition::BottomCenter;
    platform::Ref<HouseAdCard> card_;
    platform::Ref<platform::SceneObject> banner_;
};

}  // namespace BrellAD
