#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "points/MovieButtonWrapper.h"
#include "points/PointModel.h"
#include "points/RewardManager.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/DialogViewTemplate.h"
#include "scene/TickerStripTemplate.h"
#include "services/ad/AdRun.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/TickerManager.h"

namespace {

using platform::sdk::AdSdk;

// The ad facade on a scripted network C, with the wallet, the dialog queue and the ticker on
// their canvases, and a button carrying the video wrapper.
class RewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Context& ctx = run.ctx();
        platform::Scene& scene = ctx.scene();
        run.t.backend().setScreenSize({640, 1136});
        marlo::DialogViewTemplate::registerIn(ctx.templates());
        marlo::TickerStripTemplate::registerIn(ctx.templates());
        scene.create("DialogCanvas").add<platform::Canvas>();
        auto& tickerCanvas = scene.create("DialogCanvas", &scene.create("Canvases"));
        tickerCanvas.add<platform::Canvas>();
        // Made before the wallet and the dialog queue, which it is handed before the scene starts.
        platform::SceneObject& videoButton = scene.create("MovieButton", scene.find("Canvases"));
        button = &videoButton.add<platform::Button>();
        auto& movie = videoButton.add<MovieButtonWrapper>();
        points = &scene.create("PointModel").add<PointModel>();
        dialogs = &scene.create("DialogManager").add<DialogManager>();
        ticker = &scene.create("TickerManager").add<Pelk::TickerManager>([&](Pelk::TickerManager& m) {
            m.canvas = &tickerCanvas;
        });
        rewards = &scene.create("RewardManager").add<RewardManager>([this](RewardManager& r) {
            r.pointModel = points;
            r.tickerManager = ticker;
        });
        movie.dialogManager = dialogs;
        movie.pointModel = points;
        run.ads->useMovie(BrellAD::ADService::TYPE::NET_C);
        run.sdk->ready["rewardedVideo"] = true;
        run.t.frames(1);
    }

    marlo::test::AdRun run;
    PointModel* points = nullptr;
    DialogManager* dialogs = nullptr;
    Pelk::TickerManager* ticker = nullptr;
    RewardManager* rewards = nullptr;
    platform::Button* button = nullptr;
};

// Every video watched to the end pays again, 2 to 5 points, and says how many in a dialog.
TEST_F(RewardTest, TenWatchedVideosPayTenTimes) {
    for (int i = 0; i < 10; ++i) {
        int before = points->param.point;
        ASSERT_TRUE(button->press());
        EXPECT_EQ(points->param.point, before) << "nothing before the video ends";
        run.sdk->pending(AdSdk::ShowResult::Finished);
        int gain = points->param.point - before;
        EXPECT_GE(gain, 2);
        EXPECT_LE(gain, 5);
        run.t.frames(1);
        DialogUI* shown = dialogs->window();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->title(), "Thanks for watching!");
        EXPECT_EQ(shown->message(), "You got " + std::to_string(gain) + " pt!");
        EXPECT_EQ(shown->buttonLabels(), (std::vector<std::string>{"OK"}));
        ASSERT_TRUE(dialogs->press("OK"));
        run.t.seconds(0.5);
    }
    EXPECT_EQ(run.sdk->shown.size(), 10u);
}

// A video skipped or failed pays nothing and shows nothing; one not ready pays nothing and says
// so; the button works again at once.
TEST_F(RewardTest, AVideoNotWatchedToTheEndPaysNothing) {
    int before = points->param.point;
    ASSERT_TRUE(button->press());
    run.sdk->pending(AdSdk::ShowResult::Skipped);
    ASSERT_TRUE(button->press());
    run.sdk->pending(AdSdk::ShowResult::Failed);
    run.t.frames(2);
    EXPECT_EQ(dialogs->window(), nullptr);
    run.sdk->ready["rewardedVideo"] = false;
    ASSERT_TRUE(button->press());
    run.t.frames(2);
    EXPECT_EQ(points->param.point, before);
    ASSERT_NE(dialogs->window(), nullptr);
    EXPECT_EQ(dialogs->window()->message(), "No video right now\u00A0— try again later.");
    EXPECT_EQ(dialogs->waitingCount(), 0u);
}

// Sharing never pays in this game, however often and whenever it happens; the reward itself,
// called directly, is five points and one ticker line.
TEST_F(RewardTest, SharingEarnsNothingButTheRewardIsFivePoints) {
    EXPECT_FALSE(rewards->canPictureReward());
    for (int i = 0; i < 3; ++i) {
        rewards->updatePictureRewardDate();
        EXPECT_EQ(SaveWrapper::getDate(KeyDefine::LAST_REAWRD_SHARE_DATE), DateUtil::getNow());
        run.ctx().clock().advance(86400 * 2);
        EXPECT_FALSE(rewards->canPictureReward());
    }
    int before = points->param.point;
    rewards->addPictureReward();
    EXPECT_EQ(points->param.point, before + 5);
    run.t.seconds(1);
    std::vector<std::string> lines;
    for (const auto& strip : ticker->strips())
        lines.push_back(strip.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Thanks for sharing! +5 pt"}));
}

}  // namespace
