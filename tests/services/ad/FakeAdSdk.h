#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/AdSdk.h"

namespace marlo::test {

// A scripted ad SDK: the test says what is supported and ready, and answers shown videos itself.
class FakeAdSdk : public platform::sdk::AdSdk {
public:
    bool supported = true;
    std::map<std::string, bool> ready;  // by placement; absent reads not ready
    std::vector<std::string> initializedWith, shown, bannersShown, calls;
    platform::Callback<ShowResult> pending;  // the last show's result callback

    bool isSupported() const override { return supported; }
    void initialize(const std::string& accountId) override { initializedWith.push_back(accountId); }
    bool isReady() const override { return isReady("rewardedVideo"); }
    bool isReady(const std::string& placement) const override {
        auto it = ready.find(placement);
        return it != ready.end() && it->second;
    }
    void show(const std::string& placement) override { shown.push_back(placement); }
    void show(const std::string& placement, platform::Callback<ShowResult> onResult) override {
        shown.push_back(placement);
        pending = std::move(onResult);
    }
    void setBannerPosition(BannerPosition position) override {
        calls.push_back(position == BannerPosition::BottomCenter ? "position bottom" : "position top");
    }
    void showBanner(const std::string& placement) override { bannersShown.push_back(placement); }
    void hideBanner() override { calls.push_back("hide banner"); }
};

}  // namespace marlo::test
