#pragma once
#include <string>

#include "platform/core/Component.h"

namespace BrellAD {

// Network B's location ids on an account set; the facade reads both platforms' ids.
class NetBSetting : public platform::Component {
public:
    struct Account {
        std::string IOS_ID;
        std::string AN_ID;
    };
    using BannerAccount = Account;
    using InterstitialAccount = Account;

    BannerAccount BANNER;
    InterstitialAccount INTERSITIAL;

    const BannerAccount& getBannerAccount() const { return BANNER; }
    const InterstitialAccount& getInterstitialAccount() const { return INTERSITIAL; }
};

}  // namespace BrellAD
