/*
 * Pays the fixed points for a shared picture and shows the amount in the ticker, and separately
 * saves the moment of the share. Neither method calls the other, so a caller that wants both
 * effects must call both.
 */
#include "points/RewardManager.h"

#include <string>

#include "core/Define.h"
#include "points/PointModel.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

void RewardManager::updatePictureRewardDate() {
    SaveWrapper::setDate(KeyDefine::LAST_REAWRD_SHARE_DATE, DateUtil::getNow());
}

void RewardManager::addPictureReward() {
    if (PointModel* wallet = pointModel.get()) wallet->increasePoint(Define::TWEET_REWARD_POINT);
    if (Pelk::TickerManager* ticker = tickerManager.get()) {
        ticker->add(StringManager::Instance().get("TWEET_REWARD_POINT_GET",
                                                  std::to_string(Define::TWEET_REWARD_POINT)));
    }
}
