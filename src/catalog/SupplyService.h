#pragma once
#include <string>

#include "core/BrellSingletonMonoBehaviour.h"
#include "platform/core/Ref.h"

class PointModel;

namespace Pelk {

class TickerManager;

// Supply codes: the maker hands out codes that, typed as the animal's name, grant points once
// per device. A code is the secret prefix followed by the digits of a supply record's password.
class SupplyService : public Brell::SingletonMonoBehaviour<SupplyService> {
public:
    platform::Ref<PointModel> pointModel;
    platform::Ref<TickerManager> tickerManager;

    void start() override;

    void onNameChanged(const platform::Notification& n);
    void _exec(const std::string& input_name);
    // The record has not been used on this device yet.
    bool _canSupply(const std::string& master_id) const;
};

}  // namespace Pelk
