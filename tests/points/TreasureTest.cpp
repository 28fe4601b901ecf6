#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "points/SurpriseRun.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"

namespace {

using marlo::test::SurpriseRun;

constexpr int64_t TICKS_PER_SECOND = 10'000'000;

// Runs frames until a chest is in the tank or `limit` seconds pass; the seconds it took.
std::optional<double> untilAChest(SurpriseRun& run, double limit) {
    const float dt = 1.0f / 60;
    for (double passed = 0; passed < limit; passed += dt) {
        run.t.frames(1, dt);
        if (!run.chests().empty()) return passed + dt;
    }
    return std::nullopt;
}

// A chest comes at the first check, every 30 s, that is at least an hour after the last drop;
// the drop is saved at once. A drop dated after now (a clock set back) holds chests back.
TEST(TreasureTest, AChestComesAtTheFirstCheckAnHourAfterTheLast) {
    struct Case {
        const char* name;
        std::optional<double> lastDropAgo;  // seconds before the boot; none: never
        std::optional<double> comesAt;
    } cases[] = {
        {"never dropped", std::nullopt, 30},
        {"dropped 3570 s ago", 3570, 60},
        {"dropped 3539 s ago", 3539, 90},
        {"dropped in the future", -600, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurpriseRun run;
        if (c.lastDropAgo) {
            DateTime at = DateUtil::getNow();
            at.ticks -= static_cast<int64_t>(*c.lastDropAgo * TICKS_PER_SECOND);
            SaveWrapper::setDate(KeyDefine::LAST_TREASURE_VIDEO_DATE, at);
        }
        std::optional<double> came = untilAChest(run, 100);
        ASSERT_EQ(came.has_value(), c.comesAt.has_value());
        if (!came) continue;
        EXPECT_NEAR(*came, *c.comesAt, 0.05);
        platform::Vector3 p = run.chests().front()->transform().position();
        EXPECT_EQ(p, (platform::Vector3{-2, 5, 0})) << "made at the top, on the frame of the check";
        EXPECT_EQ(SaveWrapper::getDate(KeyDefine::LAST_TREASURE_VIDEO_DATE), DateUtil::getNow());
        EXPECT_EQ(run.treasureManager->treasureInst.get(), &run.chests().front()->object());
    }
}

// The chest sinks at an even pace for 5 s; taps meanwhile do nothing. On the floor any tap on
// it, a double one too, offers the video once.
TEST(TreasureTest, TheChestSinksEvenlyThenOffersItsVideoOnce) {
    SurpriseRun run;
    ASSERT_TRUE(untilAChest(run, 31));
    Treasure* chest = run.chests().front();
    float ground = chest->GROUND_Y;
    run.t.seconds(2.5);
    EXPECT_NEAR(chest->transform().position().y, (5 + ground) / 2, 0.02);
    EXPECT_FLOAT_EQ(chest->transform().position().x, -2);
    run.tap(&chest->object());
    auto* dialogs = run.ctx().scene().findOf<DialogManager>();
    EXPECT_EQ(dialogs->waitingCount(), 0u);
    EXPECT_FALSE(chest->has_taped);

    run.t.seconds(2.6);
    EXPECT_TRUE(chest->is_ground);
    EXPECT_FLOAT_EQ(chest->transform().position().y, ground);
    run.tap(nullptr);
    EXPECT_FALSE(chest->has_taped) << "a tap elsewhere";
    run.tap(&chest->object(), GestureType::DOUBLE);
    run.tap(&chest->object());
    EXPECT_TRUE(chest->has_taped);
    run.t.frames(1);
    DialogUI* offer = dialogs->window();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->title(), "A treasure chest!");
    EXPECT_EQ(offer->message(), "Want to open it?");
    EXPECT_EQ(offer->buttonLabels(), (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_EQ(offer->cancelIndex(), 1);
    EXPECT_EQ(dialogs->waitingCount(), 0u) << "one offer";
}

TEST(TreasureTest, DecliningTheOfferRemovesTheChest) {
    SurpriseRun run;
    ASSERT_TRUE(untilAChest(run, 31));
    Treasure* chest = run.chests().front();
    run.t.seconds(5.1);
    run.tap(&chest->object());
    run.t.frames(1);
    int before = run.points->param.point;
    ASSERT_TRUE(run.ctx().scene().findOf<DialogManager>()->press("Cancel"));
    EXPECT_TRUE(run.chests().empty());
    EXPECT_EQ(run.points->param.point, before);
}

}  // namespace
