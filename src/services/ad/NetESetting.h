/*
 * Holds one network's ad accounts and hands out the one that fits the running platform. Each
 * getter chooses between a pair of fields through iosElseAndroid, so there is no "no account" case
 * for the caller to handle.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "services/ad/AccountPick.h"

namespace BrellAD {

// Network E's accounts on an account set: banner, interstitial, popup and fullscreen, per platform.
class NetESetting : public platform::Component {
public:
    // The aliases below all name this one type, so the compiler will not notice a popup account
    // passed where a banner account is meant.
    struct Account {
        std::string PARTNER_ID;
        std::string MEDIA_ID;
        std::string SPOT_ID;
    };
    using BannerAccount = Account;
    using InterstitialAccount = Account;
    using PopupAccount = Account;
    using FullscreenInterstitialAccount = Account;

    BannerAccount IOS_BANNER, AN_BANNER;
    InterstitialAccount IOS_INTERSTITIAL, AN_INTERSTITIAL;
    PopupAccount IOS_POPUP, AN_POPUP;
    FullscreenInterstitialAccount IOS_FULLSCREEN, AN_FULLSCREEN;

    // This and the other getters return references, so a caller that needs an account for longer
    // than this component lives must copy it.
    const BannerAccount& getBannerAccount() const { return iosElseAndroid(IOS_BANNER, AN_BANNER); }
    const InterstitialAccount& getInterstitialAccount() const {
        return iosElseAndroid(IOS_INTERSTITIAL, AN_INTERSTITIAL);
    }
    const PopupAccount& getPopupAccount() const { return iosElseAndroid(IOS_POPUP, AN_POPUP); }
    const FullscreenInterstitialAccount& getFullscreenAccount() const {
        return iosElseAndroid(IOS_FULLSCREEN, AN_FULLSCREEN);
    }
};

}  // namespace BrellAD
