/*
 * Passes each kind of ad to the network chosen for it and counts what was handed over. The use
 * calls come first: they store the network and put an instance of an account set in the kind's
 * slot. Most accounts are copied into the network's wrapper right then, while banners read theirs
 * from the slot when shown. The show and play calls then branch on the stored network, and a
 * network without a branch for that kind shows nothing. Once ads are hidden, the show calls return
 * at the top, but videos still play.
 */
#include "services/ad/ADService.h"

#include <nlohmann/json.hpp>

#include "platform/core/DumpFields.h"
#include "services/ad/NetASetting.h"
#include "services/ad/NetAWrapper.h"
#include "services/ad/NetBSetting.h"
#include "services/ad/NetBWrapper.h"
#include "services/ad/NetCSetting.h"
#include "services/ad/NetCWrapper.h"
#include "services/ad/NetDSetting.h"
#include "services/ad/NetDWrapper.h"
#include "services/ad/NetESetting.h"
#include "services/ad/NetEWrapper.h"

namespace BrellAD {

using platform::Ref;
using platform::SceneObject;

// The table is indexed by the enum's value, so its order must follow TYPE: NET_C is 2 and finds
// the third name.
const char* ADService::typeName(TYPE type) {
    static constexpr const char* NAMES[] = {"NET_A", "NET_B", "NET_C", "NET_D", "NET_E"};
    return NAMES[static_cast<int>(type)];
}

void ADService::awake() {
    Brell::SingletonMonoBehaviour<ADService>::awake();
    // The fields are read when the dump runs the lambda, not here, so it reports the counts of
    // that moment.
    context().dumpFields().add("ads", {*this, [this](nlohmann::json& v) {
                                           v = {{"hidden", _hideAds},
                                                {"interstitials", _shown.interstitials},
                                                {"fullscreens", _shown.fullscreens},
                                                {"popups", _shown.popups},
                                                {"videos", _shown.videos}};
                                       }});
}

void ADService::update() {
    // The count starts at 0, so the first interstitial also has to wait for the full gap.
    interstitial_time += context().time().deltaTime();
}

// Each kind draws for itself, so two kinds can end up with different account sets. With no
// templates the slot keeps what it held and the caller gets null.
SceneObject* ADService::_pickSetting(Ref<SceneObject>& slot) {
    if (adsetting_templates.empty()) {
        context().log().error("ADService: adsetting_templates is empty");
        return nullptr;
    }
    // A draw only where there is a choice: a single account set leaves the gameplay stream alone.
    int last = static_cast<int>(adsetting_templates.size()) - 1;
    const std::string& path = adsetting_templates[last > 0 ? context().random().rangeInt(0, last) : 0];
    // Under the facade, so the account sets live as long as it does.
    SceneObject* instance = context().instantiate(path, &object());
    slot = Ref<SceneObject>(instance);
    return instance;
}

// Null covers both an empty slot and a set without this network's component, so callers need only
// one test.
template <class Setting>
Setting* ADService::_settingOn(const Ref<SceneObject>& slot) {
    SceneObject* instance = slot.get();
    return instance ? instance->get<Setting>() : nullptr;
}

void ADService::useBanner(TYPE type) {
    _bannerType = type;
    _pickSetting(bannerObject);
}

void ADService::useInterstitial(TYPE type) {
    _interstitialType = type;
    if (!_pickSetting(interstitialObject)) return;
    if (type == TYPE::NET_B) {
        if (auto* b = _settingOn<NetBSetting>(interstitialObject)) {
            NetBWrapper::state().IOSInterLocationID = b->INTERSITIAL.IOS_ID;
            NetBWrapper::state().AndroidInterLocationID = b->INTERSITIAL.AN_ID;
        }
    } else if (type == TYPE::NET_A) {
        if (auto* a = _settingOn<NetASetting>(interstitialObject)) {
            // The account has to be in the wrapper's state before the init call that follows.
            NetAWrapper::state().API_KEY = a->getInterstitialAccount().API_KEY;
            NetAWrapper::state().SPOT_ID = a->getInterstitialAccount().SPOT_ID;
            NetAWrapper::initInterstitial();
        }
    }
}

void ADService::useFullscreen(TYPE type) {
    _fullscreenType = type;
    // The set is drawn before the type is tested, so a choice among several sets uses up a random
    // number even for a network that gets no account here.
    if (!_pickSetting(fullscreenObject) || type != TYPE::NET_E) return;
    if (auto* e = _settingOn<NetESetting>(fullscreenObject)) {
        NetEWrapper::state().fullscreenAccount = e->getFullscreenAccount();
        NetEWrapper::initFullscreen();
    }
}

// Popups have no type to choose: setup and showing both go straight to network E.
void ADService::usePopup() {
    if (!_pickSetting(popupObject)) return;
    if (auto* e = _settingOn<NetESetting>(popupObject)) {
        NetEWrapper::state().popupAccount = e->getPopupAccount();
        NetEWrapper::initPopup();
    }
}

void ADService::_handNetC(const Ref<SceneObject>& slot) {
    if (auto* c = _settingOn<NetCSetting>(slot)) {
        NetCWrapper::state().NET_C_ID = c->getId();
        NetCWrapper::init();
    }
}

void ADService::useMovie(TYPE type) {
    _movieType = type;
    if (_pickSetting(movieObject) && type == TYPE::NET_C) _handNetC(movieObject);
}

void ADService::useMovieSecondary(TYPE type) {
    _movieTypeSecodary = type;
    // This shares its slot with useMovie, and the later call's set stays in it. Playing a video
    // doesn't read the slot, only the state already given to the wrappers.
    if (!_pickSetting(movieObject)) return;
    if (type == TYPE::NET_C) {
        _handNetC(movieObject);
    } else if (type == TYPE::NET_D) {
        if (auto* d = _settingOn<NetDSetting>(movieObject)) {
            NetDWrapper::state().account = d->getMovieAccount();
            NetDWrapper::init();
        }
    }
}

void ADService::hideAds() {
    _hideAds = true;
    if (_bannerType == TYPE::NET_C) NetCWrapper::hideBanner();
    if (_bannerType == TYPE::NET_B) NetBWrapper::hide();
}

void ADService::showBanner() {
    if (_hideAds) return;
    context().log().info("Show Banner");
    if (_bannerType == TYPE::NET_C) {
        NetCWrapper::showBanner();
    } else if (_bannerType == TYPE::NET_B) {
        if (auto* b = _settingOn<NetBSetting>(bannerObject)) {
            NetBWrapper::state().IOSLocationID = b->BANNER.IOS_ID;
            NetBWrapper::state().AndroidLocationID = b->BANNER.AN_ID;
        }
    } else if (_bannerType == TYPE::NET_A) {
        auto* a = _settingOn<NetASetting>(bannerObject);
        // An empty template path means this account has no banner, and nothing is created.
        if (a && !a->getBannerTemplate().empty())
            netABannerObject = Ref<SceneObject>(context().instantiate(a->getBannerTemplate()));
    }
}

bool ADService::_drawWithin(int per) {
    // The draw runs from 1 to 100, both included, so a per of 30 passes on 1 to 30, which is 30
    // cases in 100.
    return context().random().rangeInt(1, 100) <= per;
}

void ADService::showInterstitial(int per) {
    // The draw comes last on purpose of order: a call while ads are hidden, or at 90 of the 120
    // seconds, returns before it and leaves the random stream untouched.
    if (_hideAds || interstitial_time < INTERSTITIAL_GAP_SECONDS || !_drawWithin(per)) return;
    context().log().info("Show Interstitial");
    if (_interstitialType == TYPE::NET_C) {
        // Returning before the reset keeps the time already waited, so a later call can try again
        // without another full gap.
        if (!NetCWrapper::isLoadedInterstitial()) return;
        interstitial_time = 0;
        NetCWrapper::showInterstitial();
    } else if (_interstitialType == TYPE::NET_B) {
        NetBWrapper::showInterstitial();
    } else if (_interstitialType == TYPE::NET_A) {
        NetAWrapper::showInterstitial();
    } else {
        // Networks D and E have no interstitial here; leaving now keeps them out of the count.
        return;
    }
    ++_shown.interstitials;
}

void ADService::showFullscreen(int per) {
    // The chance is drawn before the network is looked at, so a call takes a random number even
    // when the type isn't E.
    if (_hideAds || !_drawWithin(per)) return;
    context().log().info("Shot Fullscreen");
    if (_fullscreenType != TYPE::NET_E) return;
    NetEWrapper::showFullscreen();
    ++_shown.fullscreens;
}

void ADService::showPopup() {
    if (_hideAds) return;
    NetEWrapper::showPopup();
    ++_shown.popups;
}

void ADService::playMovie(platform::Callback<bool> callback) {
    _playOn(_movieType, std::move(callback));
}

void ADService::playMovieSecondary(platform::Callback<bool> callback) {
    _playOn(_movieTypeSecodary, std::move(callback));
}

// movieReady() and _playOn() both ask here, so the answer the game sees and the check before
// playing follow the same rule. Types other than C and D are never ready.
bool ADService::_canPlay(TYPE type) {
    if (type == TYPE::NET_C) return NetCWrapper::canPlay();
    return type == TYPE::NET_D && NetDWrapper::canPlay();
}

void ADService::_playOn(TYPE type, platform::Callback<bool> callback) {
    context().log().info("Play Movie");
    context().log().info(typeName(type));
    if (type != TYPE::NET_C && type != TYPE::NET_D) return;  // no network behind the others: no answer at all
    bool can = _canPlay(type);
    if (type == TYPE::NET_C) context().log().info(can ? "True" : "False");
    if (!can) {
        // This answer arrives before the play call returns, so the caller must be ready for it by
        // then. The refused video isn't counted.
        callback(false);
        return;
    }
    // Counted before the hand-over, so the total already includes this video whenever the network
    // calls back.
    ++_shown.videos;
    if (type == TYPE::NET_C) {
        NetCWrapper::play(std::move(callback));
    } else {
        NetDWrapper::play(std::move(callback));
    }
}

}  // namespace BrellAD
