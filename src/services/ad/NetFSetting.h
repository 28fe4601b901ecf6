#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "services/ad/AccountPick.h"

namespace BrellAD {

// Network F's SDK keys on an account set.
class NetFSetting : public platform::Component {
public:
    struct Account {
        std::string SDK_KEY;
    };

    Account IOS_ACCOUNT;
    Account AN_ACCOUNT;

    std::optional<Account> getAccount() const { return iosOrAndroid(IOS_ACCOUNT, AN_ACCOUNT); }
};

}  // namespace BrellAD
