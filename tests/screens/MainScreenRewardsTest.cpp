/*
 * Follows the ways the main screen can hand out points or share: the rewarded video, the picture
 * of the tank and the review. Tests press the real buttons through MainScreenRun, answer the
 * dialogs that follow and move the test's clock, then compare the balance, the saved dates and the
 * visible buttons. The balance is read before each action, so the checks concern the difference
 * and not the starting amount. The picture tests share a fixture that sends the files to a folder
 * inside the test's own data directory.
 */
#include "screens/MainScreenRewards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/PlayState.h"
#include "platform/backend/Backend.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/DesktopShareSheet.h"
#include "points/PointModel.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "screens/MainScreenRun.h"
#include "services/ScreenShotService.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using marlo::test::MainScreenRun;
using STATE = PlayState::STATE;

// Reads the model itself, so a label not yet refreshed cannot mislead the check.
int points(MainScreenRun& run) {
    return run.find<PointModel>().param.point;
}

// The offer is visible to the player as the ad button, so that button's visibility is the answer.
bool videoOffered(MainScreenRun& run) {
    return run.shown("Canvas/ButtonView/ADButton");
}

TEST(MainScreenRewardsTest, TheVideoIsOfferedWithoutADateAndAgainADayAfterTheLastReward) {
    // The limit is inclusive: 23 hours after a reward the button is still hidden, at 24 it is
    // back.
    struct Case {
        int hoursSince;  // -1: no reward yet
        bool offered;
    } cases[] = {{-1, true}, {0, false}, {23, false}, {24, true}, {100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoursSince);
        // A fresh run for each case, so that no saved date carries over to the case without one.
        MainScreenRun run;
        if (c.hoursSince >= 0) {
            // The date is saved first and the clock moved afterwards, which makes the reward
            // exactly hoursSince hours old.
            SaveWrapper::setDate(KeyDefine::LAST_REWARD_VIDEO_DATE, DateUtil::getNow());
            run.ctx().clock().advance(c.hoursSince * 3600.0);
        }
        run.t.seconds(0.6);  // the next "onGrow"
        EXPECT_EQ(videoOffered(run), c.offered);
        EXPECT_FALSE(run.shown("Canvas/ButtonView/ReviewButton"));
        EXPECT_FALSE(run.shown("Canvas/ButtonView/PictureButton/Badge")) << "sharing pays nothing";
    }
}

// The house network has its videos loaded a moment after the boot.
constexpr double VIDEOS_LOADED = 1.1;

TEST(MainScreenRewardsTest, AVideoWatchedToTheEndPaysFiftyAndTheOfferRests) {
    MainScreenRun run;
    // Pressing earlier could find no video to play.
    run.t.seconds(VIDEOS_LOADED);
    int before = points(run);
    run.press("ADButton");
    json offer = run.nextDialog();
    EXPECT_TRUE(offer["title"].is_null());
    EXPECT_EQ(offer["message"], "Watch a short video for points?");
    EXPECT_EQ(offer["buttons"], (json{"OK", "CANCEL"}));
    EXPECT_EQ(offer["cancel_index"], 1);
    EXPECT_EQ(PlayState::state(), STATE::NONE) << "the offer leaves the play state alone";
    run.answer("OK");
    // The video's full length and a little more, so that it ends by itself.
    run.t.seconds(Define::HOUSE_VIDEO_SECONDS() + 0.5);
    EXPECT_EQ(points(run), before + Define::VIDEO_REWARD_POINT);
    json result = run.nextDialog();
    EXPECT_EQ(result["title"], "You got 50 pt!");
    EXPECT_EQ(result["message"], "The next video will be ready in 24 hours.");
    EXPECT_EQ(result["buttons"], json{"OK"});
    auto saved = SaveWrapper::getDate(KeyDefine::LAST_REWARD_VIDEO_DATE);
    ASSERT_TRUE(saved.has_value());
    // The saved date is the moment of the reward; the tolerance of 2 covers the frames run since.
    EXPECT_NEAR(DateUtil::getPassedTime(*saved), 0, 2);
    run.answer("OK");
    EXPECT_FALSE(videoOffered(run));
}

// Declines first, then accepts and closes the video after a second. The second press also shows
// that declining leaves the offer in place.
TEST(MainScreenRewardsTest, AVideoClosedEarlyOrDeclinedPaysNothing) {
    MainScreenRun run;
    run.t.seconds(VIDEOS_LOADED);
    int before = points(run);
    run.press("ADButton");
    run.answer("CANCEL");
    EXPECT_EQ(run.dump()["ads"]["videos"], 0);
    run.press("ADButton");
    run.answer("OK");
    run.t.seconds(1);
    run.press("AdCloseButton");
    // Runs on for a whole video's length, so that a reward arriving late would be noticed.
    run.t.seconds(Define::HOUSE_VIDEO_SECONDS());
    EXPECT_EQ(points(run), before);
    EXPECT_TRUE(run.dump()["dialog"].is_null());
    // With no date saved the 24 hours do not start, and the button stays.
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::LAST_REWARD_VIDEO_DATE));
    EXPECT_TRUE(videoOffered(run));
}

TEST(MainScreenRewardsTest, TheShareSizeIsRoundedDownToTwoDecimals) {
    // Cut, not rounded: 123.456 gives 123.45 and 99.999 stays 99.99 instead of becoming 100.
    // Trailing zeros go too, so 50.0003 reads "50".
    struct Case {
        float size;
        const char* text;
    } cases[] = {
        {123.456f, "123.45"}, {50.0003f, "50"}, {12.3f, "12.3"}, {0.999f, "0.99"}, {99.999f, "99.99"}};
    for (const Case& c : cases)
        EXPECT_EQ(MainScreenRewards::shareSize(c.size), c.text) << c.size;
}

// Gives the run a share sheet that saves into the test's data directory, and a backend that writes
// picture files.
class PictureTest : public ::testing::Test {
protected:
    PictureTest() {
        auto sheet = std::make_unique<platform::sdk::DesktopShareSheet>(run.ctx().backend().clipboard(),
                                                                        run.ctx().clock(), "Marlo");
        // The folder must be set before the sheet is moved into the context; afterwards the local
        // pointer is empty.
        sheet->folder = pictures;
        run.ctx().setShareSheet(std::move(sheet));
        run.t.backend().writesPictures = true;
    }
    // Declared before the folder, whose initializer asks it for the data directory. Both are ready
    // when the constructor body runs.
    MainScreenRun run;
    fs::path pictures = run.t.dataDir() / "Pictures";
};

TEST_F(PictureTest, APictureOfTheTankIsTakenWithoutTheButtonsAndShared) {
    run.press("PictureButton");
    // press() has run one frame, so this is the moment in which the picture is being taken.
    EXPECT_FALSE(run.shown("Canvas/ButtonView"));
    EXPECT_TRUE(run.shown("Canvas/ViewModePanel"));
    EXPECT_FALSE(run.shown("Canvas/ViewModePanel/Hint")) << "kept out of the picture";
    EXPECT_TRUE(run.shown("Canvas/StatusView"));
    run.t.frames(1);
    EXPECT_TRUE(run.shown("Canvas/ButtonView"));
    EXPECT_FALSE(run.shown("Canvas/ViewModePanel"));
    EXPECT_EQ(PlayState::state(), STATE::NONE);

    // Exactly one entry, so nothing else is left beside the picture.
    ASSERT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), 1);
    fs::path kept = fs::directory_iterator(pictures)->path();
    // rfind from position 0 tests for a prefix. The seconds are left open, since they depend on
    // the frames run so far.
    EXPECT_EQ(kept.filename().string().rfind("Marlo 2026-01-01 00.00.", 0), 0u) << kept;
    // The file written in this test can be searched for the texts that were drawn, which shows
    // what was on screen when it was taken.
    std::string picture = marlo::test::ChildProcess::read(kept);
    EXPECT_EQ(picture.find("Feed"), std::string::npos) << "no button captions in the picture";
    EXPECT_NE(picture.find("Momo (50.0mm)"), std::string::npos) << "the status stays";
    EXPECT_EQ(run.ctx().backend().clipboard().text(),
              "Meet Momo! Already 50mm and still growing♪ https://marlo.example/tank");
    // tickerTexts() lets a second pass first, time enough for both lines to appear.
    auto lines = run.tickerTexts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Picture saved: " + kept.string());
    EXPECT_EQ(lines[1], "Message and link copied");
}

// Mended: the picture that never comes ends in the error dialog with the buttons back.
TEST_F(PictureTest, APictureThatNeverComesShowsTheErrorAndBringsTheButtonsBack) {
    run.t.backend().writesPictures = false;
    run.press("PictureButton");
    // Stops 0.2 s short of the limit; the next 0.4 s carry the wait past it.
    run.t.seconds(Brell::ScreenShotService::Instance().TAKE_LIMIT_SEC - 0.2);
    EXPECT_FALSE(run.shown("Canvas/ButtonView")) << "still waiting";
    run.t.seconds(0.4);
    EXPECT_TRUE(run.shown("Canvas/ButtonView"));
    json error = run.nextDialog();
    EXPECT_EQ(error["message"], "Oops! That didn't work. Please try again.");
    EXPECT_EQ(error["buttons"], json{"OK"});
    // Not even the folder is there, as nothing was handed over for saving.
    EXPECT_FALSE(fs::exists(pictures));
}

// Sharing pays nothing in this game: no badge, even for an animal older than a day, and no points.
TEST_F(PictureTest, AnOlderAnimalsPictureCarriesNoBadgeAndPaysNothing) {
    run.ctx().clock().advance(2 * 86400.0);
    // The age is recomputed with the next growth, not when the clock moves.
    run.t.seconds(0.6);
    // Without an animal older than a day the missing badge would prove nothing.
    ASSERT_GT(run.dump()["grow"]["days"].get<int>(), 1);
    EXPECT_FALSE(run.shown("Canvas/ButtonView/PictureButton/Badge"));
    int before = points(run);
    run.press("PictureButton");
    run.t.seconds(1);
    EXPECT_EQ(points(run), before);
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::LAST_REAWRD_SHARE_DATE));
    EXPECT_TRUE(fs::exists(pictures));
}

TEST_F(PictureTest, NoPictureOutsideFreePlay) {
    PlayState::changeState(STATE::WAIT);
    run.press("PictureButton");
    EXPECT_TRUE(run.shown("Canvas/ButtonView"));
    // As many frames as a picture in free play needs, and more, so a late one would be found.
    run.t.frames(2);
    EXPECT_FALSE(fs::exists(pictures));
}

// The review button is never shown; what its press would do.
TEST(MainScreenRewardsReview, AnAcceptedReviewOpensTheStoreAndPaysFiveSecondsLater) {
    MainScreenRun run;
    // The press is replaced by a direct call, because MainScreenRun presses active buttons only.
    auto& rewards = run.find<MainScreenRewards>();
    int before = points(run);
    rewards.review();
    json ask = run.nextDialog();
    EXPECT_EQ(ask["message"], "Write a review and get 10 pt!\nOpen the store?");
    EXPECT_EQ(ask["buttons"], (json{"OK", "CANCEL"}));
    run.answer("OK");
    EXPECT_EQ(run.ctx().device().takeOpenedURLs(), std::vector<std::string>{Define::REVIEW_URL()});
    // Saved as soon as the store opens, before the points are paid.
    EXPECT_TRUE(SaveWrapper::getBool(KeyDefine::HAS_REVIEW_KEY));
    // Answering has already used some frames, so the wait stops at 4 s to stay below the five; the
    // next 1.5 s pass them.
    run.t.seconds(4);
    EXPECT_EQ(points(run), before);
    run.t.seconds(1.5);
    EXPECT_EQ(points(run), before + Define::REVIEW_REWARD_POINT);
    EXPECT_EQ(run.nextDialog()["message"], "Thanks for your review! +10 pt");
    run.answer("OK");
    rewards.review();
    // nextDialog() waits its full 60 frames before it reports null, so a slow dialog would still
    // be seen.
    EXPECT_TRUE(run.nextDialog().is_null()) << "asked once only";
}

}  // namespace
