#pragma once
#include <string>

#include "platform/core/Component.h"
#include "services/ad/AccountPick.h"

namespace BrellAD {

// Network C's account on an account set: one id per phone platform.
class NetCSetting : public platform::Component {
public:
    struct MovieAccount {
        std::string IOS_ID;
        std::string AN_ID;
    };

    MovieAccount movieAccount;

    // Empty off the phone platforms: the desktop's house network needs no account.
    std::string getId() const { return iosOrAndroid(movieAccount.IOS_ID, movieAccount.AN_ID).value_or(""); }
};

}  // namespace BrellAD
