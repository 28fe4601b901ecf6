#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/UiTree.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "screens/GrowUIManager.h"
#include "screens/MainScreenRewards.h"
#include "screens/MainScreenRun.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"

namespace {

using marlo::test::MainScreenRun;
using platform::Vector2;

constexpr double HOUR = 3600;

// A player who presses, answers and waits in any order.
class Player {
public:
    Player() {
        // The house network has its video ready a second after the boot.
        run.t.seconds(1.1);
        platform::SceneObject* button = run.ctx().scene().find(GrowUIManager::AD_BUTTON);
        adButton = platform::UiTree::nodeOf(*button)->screenBounds().center();
        start = run.dump()["point"].get<int>();
    }

    void key(const std::string& name) {
        run.ctx().input().feedKeyDown(name);
        run.t.frames(1);
        run.ctx().input().feedKeyUp(name);
        run.t.frames(1);
    }
    void tap(Vector2 at) {
        run.ctx().input().feedPointerDown(at);
        run.t.frames(1);
        run.ctx().input().feedPointerUp(at);
        run.t.frames(1);
    }
    void step(const std::string& s) {
        auto& dialogs = run.find<DialogManager>();
        if (s == "a") {
            key("a");
        } else if (s == "tap") {
            tap(adButton);
        } else if (s == "OK" || s == "CANCEL") {
            // Answered only if a window asks; a step without one does nothing.
            if (dialogs.window()) dialogs.press(s);
            run.t.seconds(0.3);
        } else if (s == "close") {
            if (platform::SceneObject* close = run.ctx().scene().find("AdCloseButton")) tap(centre(*close));
        } else if (s == "watch") {
            run.t.seconds(6);
        } else if (s == "23h" || s == "24h") {
            run.ctx().clock().advance((s == "23h" ? 23 : 24) * HOUR);
            run.t.seconds(1);
        }
    }
    static Vector2 centre(platform::SceneObject& obj) {
        return platform::UiTree::nodeOf(obj)->screenBounds().center();
    }
    int paid() { return run.dump()["point"].get<int>() - start; }

    MainScreenRun run;
    Vector2 adButton;
    int start = 0;
};

// However keys, taps and answers interleave, the video pays 50 once a day: a second press while
// the offer is open or the video plays queues nothing, and a second day pays again.
TEST(VideoRewardLimitTest, FiftyPointsAtMostOnceADayWhateverTheOrder) {
    struct Case {
        std::vector<std::string> steps;
        int payouts;
        int videos;
    } cases[] = {
        {{"a", "a", "a", "OK", "OK", "OK", "watch", "OK", "a", "OK", "watch", "OK"}, 1, 1},
        {{"a", "OK", "a", "tap", "watch", "a", "OK", "watch", "OK"}, 1, 1},
        {{"tap", "a", "tap", "OK", "OK", "watch", "OK", "OK"}, 1, 1},
        {{"a", "OK", "watch", "OK", "23h", "a", "OK", "watch", "OK"}, 1, 1},
        {{"a", "OK", "watch", "OK", "24h", "a", "OK", "watch", "OK"}, 2, 2},
        {{"a", "OK", "close", "a", "OK", "watch", "OK"}, 1, 2},
        {{"a", "CANCEL", "tap", "OK", "watch", "OK", "a", "OK", "watch"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        Player player;
        for (const std::string& s : c.steps)
            player.step(s);
        EXPECT_EQ(player.paid(), c.payouts * 50);
        EXPECT_EQ(player.run.dump()["ads"]["videos"], c.videos);
    }
}

// The day's rule is checked where the video pays: a reward recorded while the offer was open (a
// second window of the game, an earlier video's late answer) leaves this one unpaid.
TEST(VideoRewardLimitTest, TheDaysRuleIsCheckedWhenTheVideoPays) {
    Player player;
    player.step("a");
    ASSERT_NE(player.run.find<DialogManager>().window(), nullptr);
    SaveWrapper::setDate(KeyDefine::LAST_REWARD_VIDEO_DATE, DateUtil::getNow());
    player.step("OK");
    player.step("watch");
    EXPECT_EQ(player.paid(), 0);
    EXPECT_EQ(player.run.dump()["ads"]["videos"], 1) << "the video played, and paid nothing";
}

// Asked twice in one go, the offer is queued once.
TEST(VideoRewardLimitTest, ASecondOfferIsNotQueued) {
    Player player;
    auto& rewards = player.run.find<MainScreenRewards>();
    rewards.showAdVideo();
    rewards.showAdVideo();
    player.run.t.frames(2);
    auto& dialogs = player.run.find<DialogManager>();
    ASSERT_NE(dialogs.window(), nullptr);
    EXPECT_EQ(dialogs.waitingCount(), 0u);
}

}  // namespace
