/*
 * Passes ad requests to the SDK installed in the current context and keeps a banner request going
 * until it can be met. The readiness checks go through _supportedSdk, so a missing SDK and an
 * unsupported one look the same to them. showBanner and _bannerWhenReady take turns through a
 * timed wait until the banner is ready.
 */
#include "services/ad/NetCWrapper.h"

#include "core/GameUtil.h"
#include "platform/core/Context.h"

namespace BrellAD {

using platform::sdk::AdSdk;

NetCWrapper::State& NetCWrapper::state() {
    return platform::Context::current().statics<State>();
}

AdSdk* NetCWrapper::_supportedSdk() {
    AdSdk* sdk = state().sdk.get();
    return sdk && sdk->isSupported() ? sdk : nullptr;
}

void NetCWrapper::init() {
    if (AdSdk* sdk = _supportedSdk()) sdk->initialize(state().NET_C_ID);
}

bool NetCWrapper::canPlay() {
    AdSdk* sdk = _supportedSdk();
    return sdk && sdk->isReady();
}

void NetCWrapper::showBanner() {
    // The game utility's delayed call: the retry outlives whoever asked for the banner.
    GameUtil::wait(BANNER_RETRY_SECONDS, &NetCWrapper::_bannerWhenReady);
}

void NetCWrapper::_bannerWhenReady() {
    AdSdk* sdk = _supportedSdk();
    if (!sdk || !sdk->isReady(BANNER)) {
        GameUtil::info("NetC banner not ready");
        // Goes back through the timed wait instead of looping, so the game keeps running between
        // attempts.
        showBanner();
        return;
    }
    sdk->setBannerPosition(AdSdk::BannerPosition::BottomCenter);
    if (!state().isHideBanner) sdk->showBanner(BANNER);
    GameUtil::info(state().isHideBanner ? "NetC banner ready, kept hidden" : "NetC banner shown");
}

void NetCWrapper::hideBanner() {
    // Set even when there is no SDK or banner yet, because a retry that is still waiting reads it
    // before showing anything.
    state().isHideBanner = true;
    if (AdSdk* sdk = state().sdk.get()) sdk->hideBanner();
    GameUtil::info("NetC banner hidden");
}

bool NetCWrapper::isLoadedInterstitial() {
    AdSdk* sdk = _supportedSdk();
    return sdk && sdk->isReady(INTERSTITIAL);
}

void NetCWrapper::showInterstitial() {
    // The check has already ruled out a null SDK, so it can be used directly.
    if (isLoadedInterstitial()) state().sdk->show(INTERSTITIAL);
}

void NetCWrapper::play(platform::Callback<bool> callback) {
    // Asks for the SDK without the support test: an unsupported one still gets the request and
    // answers through its own result.
    AdSdk* sdk = state().sdk.get();
    if (!sdk) {
        callback(false);
        return;
    }
    // Unowned because it only forwards: the caller's callback keeps its own owner and is skipped
    // once that owner is gone.
    sdk->show(REWARDED_VIDEO, platform::Callback<AdSdk::ShowResult>::unowned([callback](AdSdk::ShowResult r) {
                  callback(r == AdSdk::ShowResult::Finished);
              }));
}

}  // namespace BrellAD
