#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PointModel;
namespace Pelk {
class TickerManager;
}

// The share reward. This game pays nothing for sharing a picture: canPictureReward is always
// false, so the main screen never calls the other two.
class RewardManager : public platform::Component {
public:
    platform::Ref<PointModel> pointModel;
    platform::Ref<Pelk::TickerManager> tickerManager;

    bool canPictureReward() const { return false; }
    void updatePictureRewardDate();
    void addPictureReward();
};
