#pragma once
#include <string>

#include "platform/core/Component.h"
#include "services/ad/AccountPick.h"

namespace BrellAD {

// Network A's accounts on an account set: a banner template and an interstitial per platform.
class NetASetting : public platform::Component {
public:
    struct InterstitialAccount {
        std::string API_KEY;
        std::string SPOT_ID;
    };

    std::string BANNER_TEMPLATE;  // resource path of the banner's template object
    InterstitialAccount IOS_INTERSTITIAL;
    InterstitialAccount AN_INTERSTITIAL;

    const std::string& getBannerTemplate() const { return BANNER_TEMPLATE; }
    const InterstitialAccount& getInterstitialAccount() const {
        return iosElseAndroid(IOS_INTERSTITIAL, AN_INTERSTITIAL);
    }
};

}  // namespace BrellAD
