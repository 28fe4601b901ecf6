/*
 * Answers ad requests with cards and a banner built from the game's own templates. initialize
 * starts a short wait, and until it is over no placement is ready, so show answers Failed and
 * showBanner does nothing. A video or interstitial is handed to a HouseAdCard, which takes over
 * the callback and gives the result. The banner is a separate object that is kept and switched on
 * and off.
 */
#include "services/ad/HouseAdNetwork.h"

#include <cmath>

#include "platform/core/Context.h"
#include "platform/ui/RectTransform.h"
#include "services/ad/HouseAdCard.h"
#include "services/ad/NetCWrapper.h"

namespace BrellAD {

using platform::Context;

HouseAdNetwork::HouseAdNetwork(bool supported, float videoSeconds)
    : supported_(supported), videoSeconds_(videoSeconds) {}

void HouseAdNetwork::initialize(const std::string&) {
    // A repeated call must not move readyAt_ forward, or placements that are ready would become
    // unready again.
    if (initialized_) return;
    initialized_ = true;
    readyAt_ = Context::current().time().time() + LOAD_SECONDS;
}

bool HouseAdNetwork::_loaded() const {
    return supported_ && initialized_ && Context::current().time().time() >= readyAt_;
}

bool HouseAdNetwork::isReady() const {
    return isReady(NetCWrapper::REWARDED_VIDEO);
}

bool HouseAdNetwork::isReady(const std::string& placement) const {
    if (!_loaded()) return false;
    if (placement == NetCWrapper::BANNER) return true;
    bool known = placement == NetCWrapper::REWARDED_VIDEO || placement == NetCWrapper::INTERSTITIAL;
    // Nothing here clears card_, so this relies on the reference reading as empty once the card is
    // destroyed.
    return known && !card_;
}

void HouseAdNetwork::show(const std::string& placement) {
    show(placement, {});
}

void HouseAdNetwork::show(const std::string& placement, platform::Callback<ShowResult> onResult) {
    // The banner counts as ready but is turned away here, as it would otherwise be given the
    // interstitial template.
    if (!isReady(placement) || placement == NetCWrapper::BANNER) {
        onResult(ShowResult::Failed);
        return;
    }
    bool video = placement == NetCWrapper::REWARDED_VIDEO;
    Context& ctx = Context::current();
    platform::SceneObject* made = ctx.instantiate(video ? VIDEO_TEMPLATE : INTERSTITIAL_TEMPLATE);
    HouseAdCard* card = made ? made->get<HouseAdCard>() : nullptr;
    if (!card) {
        ctx.log().error("house ad card template is missing: " + placement);
        // Without its card component the object could neither time out nor be closed, so it must
        // not stay in the scene.
        if (made) ctx.scene().destroy(*made);
        onResult(ShowResult::Failed);
        return;
    }
    card_ = platform::Ref<HouseAdCard>(card);
    // An interstitial gets length 0: it waits for the close button, and closing it counts as
    // Finished.
    card->play(video ? videoSeconds_ : 0, std::move(onResult));
}

void HouseAdNetwork::setBannerPosition(BannerPosition position) {
    position_ = position;
    _placeBanner();
}

void HouseAdNetwork::showBanner(const std::string& placement) {
    if (!isReady(placement) || placement != NetCWrapper::BANNER) return;
    // A hidden banner is still held, so it is shown again rather than built twice.
    if (!banner_)
        banner_ = platform::Ref<platform::SceneObject>(Context::current().instantiate(BANNER_TEMPLATE));
    if (!banner_) return;
    _placeBanner();
    banner_->setActive(true);
}

void HouseAdNetwork::hideBanner() {
    if (banner_) banner_->setActive(false);
}

// May run before there is a banner; position_ is then already stored, and showBanner calls this
// again once the object exists. The sign is rebuilt from the absolute value, so repeated calls are
// harmless: a margin of 20 gives 20 at the bottom and -20 at the top.
void HouseAdNetwork::_placeBanner() {
    auto* rt = banner_ ? banner_->getInChild<platform::RectTransform>(BANNER_STRIP) : nullptr;
    if (!rt) return;
    bool bottom = position_ == BannerPosition::BottomCenter;
    rt->setAnchor({0.5f, bottom ? 0.0f : 1.0f});
    rt->pivot = {0.5f, bottom ? 0.0f : 1.0f};
    // The template's margin, kept from whichever edge the strip sits on.
    rt->anchoredPosition.y = std::abs(rt->anchoredPosition.y) * (bottom ? 1 : -1);
}

}  // namespace BrellAD
