#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/ShareWrapper.h"

class Badge;
class DialogManager;
class GrowModel;
class PointModel;
class RewardManager;
namespace Pelk {
class TickerManager;
}

// The main screen's buttons that earn or offer something: a reward video once a day, a picture
// of the tank to share, and the review offer (never shown on this build). Sits on the main
// screen's object; the main screen dispatches the presses and asks for the row's rendering.
class MainScreenRewards : public platform::Component {
public:
    static constexpr const char* HINT = "Hint";

    platform::Ref<platform::SceneObject> canvas;
    platform::Ref<platform::SceneObject> buttonView;
    platform::Ref<platform::SceneObject> viewModePanel;
    platform::Ref<platform::SceneObject> reviewButton;
    platform::Ref<platform::SceneObject> adButton;
    platform::Ref<platform::SceneObject> pictureButton;
    platform::Ref<Badge> pictureBadge;
    platform::Ref<GrowModel> growModel;
    platform::Ref<PointModel> pointModel;
    platform::Ref<Pelk::TickerManager> tickerManager;
    platform::Ref<RewardManager> rewardManager;

    void awake() override;
    void start() override;

    // Review hidden; the video offered once a day; the picture's badge.
    void renderButtonView();
    // The presses of the main screen's reward buttons.
    void showAdVideo();
    void pictureAndTweet();
    void review();
    void screenShotMode(bool on);

    // The share message's size: rounded down to two decimals ("123.45").
    static std::string shareSize(float size);

private:
    void _findViews();
    bool _videoOffered() const;
    void _onVideoAnswer(const std::string& button);
    void _onVideoResult(bool watched);
    std::string _shareMessage() const;
    bool _canPictureReward() const;
    void _onPicture(const std::string& message, bool can_reward, const std::string& path);
    void _onShared(bool can_reward, bool has_shared);
    void _tellWherePictureWent(const Brell::ShareWrapper::Outcome& outcome);
    void _onReviewAnswer(const std::string& button);
    platform::Routine _reviewReward();
    DialogManager* _dialogs();

    // The video offer is open or its video plays.
    bool _videoOffer = false;
};
