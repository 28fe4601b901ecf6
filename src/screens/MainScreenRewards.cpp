/*
 * Pays points for a watched video, a shared picture and a review, and decides when the video
 * button and the picture's badge show. Each path is a chain of callbacks: a press opens a question
 * or takes a picture, the answer starts the outside step, and its result leads to the pay. Time
 * passes between these steps, so the video and the picture check the right to a reward again at
 * the moment of paying. A saved date limits the video, the reward manager limits the picture, and
 * a saved flag limits the review.
 */
#include "screens/MainScreenRewards.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/Define.h"
#include "core/FloatText.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "points/PointModel.h"
#include "points/RewardManager.h"
#include "points/RewardVideo.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "services/ScreenShotService.h"
#include "ui/Badge.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

using platform::Ref;
using platform::SceneObject;

namespace {

// Hours turned into seconds, to be compared with the passed time; 3600.0 makes the product a
// double. An interval of 2 hours would give 7200.
constexpr double VIDEO_INTERVAL_SECONDS = Define::VIDEO_REWARD_INTERVAL_HOUR * 3600.0;
constexpr double REVIEW_REWARD_WAIT_SECONDS = 5;

void setActive(const Ref<SceneObject>& obj, bool active) {
    if (obj) obj->setActive(active);
}

// A path under the home folder as "~/...", short enough for a ticker line.
std::string homeRelative(const std::filesystem::path& path) {
    const char* home = std::getenv("HOME");
    // With HOME unset or empty there is nothing to shorten against, so the full path is returned.
    if (!home || !*home) return path.string();
    // Works on the text of the paths alone and does not touch the disk. With HOME at /home/a,
    // /home/a/Pictures/x.png becomes ~/Pictures/x.png, while /tmp/x.png gives ../../tmp/x.png,
    // whose leading dots mark it as outside.
    std::filesystem::path rel = path.lexically_relative(home);
    // An empty result means that no relative path exists, as between an absolute and a relative
    // one; the full path is used then too.
    bool inside = !rel.empty() && rel.native().rfind("..", 0) != 0;
    return inside ? "~/" + rel.string() : path.string();
}

}  // namespace

void MainScreenRewards::awake() {
    _findViews();
}

// Below the canvas the scene hands it.
void MainScreenRewards::_findViews() {
    // A null parent gives an empty Ref, so a missing canvas passes through all the searches below.
    // The row has to be found before the buttons inside it.
    auto under = [](SceneObject* parent, const char* name) {
        return Ref<SceneObject>(parent ? parent->findChild(name) : nullptr);
    };
    buttonView = under(canvas.get(), "ButtonView");
    viewModePanel = under(canvas.get(), "ViewModePanel");
    reviewButton = under(buttonView.get(), "ReviewButton");
    adButton = under(buttonView.get(), "ADButton");
    pictureButton = under(buttonView.get(), "PictureButton");
    pictureBadge = Ref<Badge>(pictureButton ? pictureButton->get<Badge>() : nullptr);
}

void MainScreenRewards::start() {
    renderButtonView();
}

void MainScreenRewards::renderButtonView() {
    // Both buttons start hidden and the video's comes back only if it is offered, so one shown by
    // an earlier call does not linger once its time is over.
    setActive(reviewButton, false);
    setActive(adButton, false);
    if (_videoOffered()) setActive(adButton, true);
    // The badge waits for the second day. The day count matters only to the badge; paying asks
    // _canPictureReward() alone.
    bool pays = growModel && growModel->param.days > 1 && _canPictureReward();
    if (pictureBadge) pictureBadge->setBadge(pays ? Define::SHARE_REWARD_POINT : 0);
}

bool MainScreenRewards::_canPictureReward() const {
    return rewardManager && rewardManager->canPictureReward();
}

bool MainScreenRewards::_videoOffered() const {
    std::optional<DateTime> last = SaveWrapper::getDate(KeyDefine::LAST_REWARD_VIDEO_DATE);
    // With no saved date a video is offered at once. The bound is inclusive: exactly the interval
    // is enough.
    return !last || DateUtil::getPassedTime(*last) >= VIDEO_INTERVAL_SECONDS;
}

void MainScreenRewards::showAdVideo() {
    // One offer at a time: a press while it is open or its video plays queues no second one.
    if (_videoOffer) return;
    DialogManager* dialogs = _dialogs();
    if (!dialogs) return;
    // Raised only once a dialog manager is known, because only the dialog's answer or the video's
    // end lowers it. Raised earlier, a missing manager would block every later offer.
    _videoOffer = true;
    DialogManager::Param p =
        DialogManager::question(std::nullopt, StringManager::Instance().get("MESSAGE_VIDEO_DIALOG_MESSAGE"),
                                {*this, [this](const std::string& button) { _onVideoAnswer(button); }});
    p.sprite = "Sprite/UI/video_offer";
    dialogs->add(std::move(p));
}

void MainScreenRewards::_onVideoAnswer(const std::string& button) {
    if (button != DialogManager::OK) {
        // Any answer but OK ends the offer here; after OK the flag stays up until the video
        // reports back.
        _videoOffer = false;
        return;
    }
    RewardVideo::play({*this, [this](bool watched) {
                           // Lowered whether or not the video was watched to the end, so an
                           // abandoned one can be offered again.
                           _videoOffer = false;
                           _onVideoResult(watched);
                       }});
}

void MainScreenRewards::_onVideoResult(bool watched) {
    // The day's limit is checked where it pays, not only where the button shows.
    if (!watched || !_videoOffered()) return;
    // The pay and its date in one commit: without the date, the button would pay again.
    SaveWrapper::transaction([this] {
        if (pointModel) pointModel->increasePoint(Define::VIDEO_REWARD_POINT);
        SaveWrapper::setDate(KeyDefine::LAST_REWARD_VIDEO_DATE, DateUtil::getNow());
    });
    auto& strings = StringManager::Instance();
    if (DialogManager* dialogs = _dialogs())
        dialogs->tell(
            strings.get("MESSAGE_POINT_DIALOG_TITLE", std::to_string(Define::VIDEO_REWARD_POINT)),
            strings.get("MESSAGE_POINT_DIALOG_MESSAGE", std::to_string(Define::VIDEO_REWARD_INTERVAL_HOUR)));
}

// Only the common view stays: the picture shows the tank, not the buttons. The view-mode panel
// keeps presses off the tank meanwhile, its hint hidden so that it stays out of the picture.
void MainScreenRewards::screenShotMode(bool on) {
    setActive(buttonView, !on);
    setActive(viewModePanel, on);
    // Comes back on when the mode ends, because the view mode shows the same panel and needs its
    // hint there.
    if (SceneObject* hint = viewModePanel ? viewModePanel->findChild(HINT) : nullptr) hint->setActive(!on);
}

void MainScreenRewards::pictureAndTweet() {
    // The screen is cleared before the picture is asked for; _onPicture() restores it once the
    // answer arrives.
    screenShotMode(true);
    bool can_reward = _canPictureReward();
    // Built at the press and carried along, so the text gives the size the animal had when the
    // picture was asked for.
    std::string message = _shareMessage();
    Brell::ScreenShotService::Instance().Take({*this, [this, message, can_reward](const std::string& path) {
                                                   _onPicture(message, can_reward, path);
                                               }});
}

std::string MainScreenRewards::shareSize(float size) {
    // Cuts to two decimals instead of rounding, so the shared size does not overstate the animal:
    // 12.349 becomes 1234.9, then 1234, then 12.34.
    return FloatText::defaultText(std::floor(size * 100) / 100);
}

std::string MainScreenRewards::_shareMessage() const {
    auto& strings = StringManager::Instance();
    // Without a model the message is still built, with an empty name and size 0.
    std::string name = growModel ? growModel->param.name : std::string();
    float size = growModel ? growModel->param.size : 0;
    return strings.get("SHARE_MESSAGE", {name, shareSize(size) + strings.get("SIZE_UNIT")});
}

void MainScreenRewards::_onPicture(const std::string& message, bool can_reward, const std::string& path) {
    // An empty path is how a failed picture arrives. The player is told, nothing is shared, and so
    // nothing can pay.
    if (path.empty()) {
        if (DialogManager* dialogs = _dialogs())
            dialogs->tell(std::nullopt, StringManager::Instance().get("SYSTEM_EXCEPTION"));
    } else {
        // Two results come back: the returned outcome tells what became of the picture, and the
        // callback tells whether it was shared. Only the callback leads to the reward.
        _tellWherePictureWent(Brell::ShareWrapper::share(
            message, Define::SHARE_URL(), path,
            {*this, [this, can_reward](bool has_shared) { _onShared(can_reward, has_shared); }}));
    }
    // Both branches end here, so the buttons return after a failure too.
    screenShotMode(false);
}

void MainScreenRewards::_onShared(bool can_reward, bool has_shared) {
    // Asked again where it pays: the answer kept from the picture's start may be out of date.
    if (!can_reward || !has_shared || !_canPictureReward()) return;
    SaveWrapper::transaction([this] {
        // The manager needs no null test here, since _canPictureReward() is false without one.
        // Date and reward share a transaction so that neither is saved without the other.
        rewardManager->updatePictureRewardDate();
        rewardManager->addPictureReward();
    });
}

void MainScreenRewards::_tellWherePictureWent(const Brell::ShareWrapper::Outcome& outcome) {
    if (!tickerManager) return;
    auto& strings = StringManager::Instance();
    // The messages do not exclude each other: one share can add a line about the kept picture and
    // another about the copy.
    if (!outcome.keptPicture.empty())
        tickerManager->add(strings.get("MESSAGE_PICTURE_SAVED", homeRelative(outcome.keptPicture)));
    if (outcome.pictureLost) tickerManager->add(strings.get("MESSAGE_PICTURE_NOT_SAVED"));
    if (context().shareSheet()) tickerManager->add(strings.get("MESSAGE_SHARE_COPIED"));
}

void MainScreenRewards::review() {
    // Once the flag is saved, a press does nothing, so the reward is offered only until the first
    // OK.
    if (SaveWrapper::getBool(KeyDefine::HAS_REVIEW_KEY)) return;
    if (DialogManager* dialogs = _dialogs())
        dialogs->ask(
            std::nullopt,
            StringManager::Instance().get("MESSAGE_REVIEW_ASK", std::to_string(Define::REVIEW_REWARD_POINT)),
            {*this, [this](const std::string& button) { _onReviewAnswer(button); }});
}

void MainScreenRewards::_onReviewAnswer(const std::string& button) {
    if (button != DialogManager::OK) return;
    context().device().openURL(Define::REVIEW_URL());
    // Saved before the wait begins, so a press during those seconds finds it and opens no second
    // question.
    SaveWrapper::setBool(KeyDefine::HAS_REVIEW_KEY, true);
    startRoutine(_reviewReward());
}

platform::Routine MainScreenRewards::_reviewReward() {
    // The coroutine is suspended here and the rest runs later, so the point model is tested and
    // the dialog manager looked up after the wait, not carried across it.
    co_await platform::waitSeconds(REVIEW_REWARD_WAIT_SECONDS);
    if (pointModel) pointModel->increasePoint(Define::REVIEW_REWARD_POINT);
    if (DialogManager* dialogs = _dialogs())
        dialogs->tell(std::nullopt,
                      StringManager::Instance().get("MESSAGE_REVIEW_FINISH",
                                                    std::to_string(Define::REVIEW_REWARD_POINT)));
}

DialogManager* MainScreenRewards::_dialogs() {
    // A missing manager is logged here, so each caller only has to skip its dialog.
    auto* dialogs = context().scene().findOf<DialogManager>();
    if (!dialogs) context().log().error("DialogManager is nothing");
    return dialogs;
}
