#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "services/ad/AccountPick.h"

namespace BrellAD {

// Network D's video accounts on an account set.
class NetDSetting : public platform::Component {
public:
    struct MovieAccount {
        std::string MEDIA_ID;
        std::string SPOT_ID;
    };

    MovieAccount IOS_ACCOUNT;
    MovieAccount AN_ACCOUNT;

    std::optional<MovieAccount> getMovieAccount() const { return iosOrAndroid(IOS_ACCOUNT, AN_ACCOUNT); }
};

}  // namespace BrellAD
