/*
 * Runs water cleaning in the full game scene and checks it by stepping time through a three-second
 * sequence. The overlay fades to black first; at about two seconds come the refill, the
 * notification and any payment; at three seconds the sequence ends by asking for an ad. Tests set
 * the cleanness, call execClean() and look at the model, points, sounds and ticker between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "care/WaterManager.h"
#include "core/NotificationNames.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "points/PointModel.h"
#include "scene/GameScene.h"
#include "services/AudioControlService.h"
#include "services/ad/ADService.h"
#include "support/TestContext.h"
#include "ui/TickerManager.h"

namespace {

using platform::Color;

struct CleanCounter : platform::Component {
    int count = 0;
    void awake() override { observe(Notifications::CLEAN, &CleanCounter::onClean); }
    void onClean(const platform::Notification&) { ++count; }
};

// The whole game scene, booted, with the water at a chosen cleanness.
class WaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        marlo::GameScene::build(t.ctx());
        // Added before the first frame, so that it is listening before a test starts a cleaning.
        counter = &t.ctx().scene().create("CleanCounter").add<CleanCounter>();
        t.frames(1);
        water = t.ctx().scene().findOf<WaterManager>();
        grow = t.ctx().scene().findOf<GrowModel>();
        points = t.ctx().scene().findOf<PointModel>();
    }
    void setCleanness(float c) {
        // The model takes a difference: going from 100 to 30 attaches -70. The sounds played so
        // far are then taken and dropped, so that later exact comparisons see those of the
        // cleaning alone.
        grow->attachClaeness(c - grow->param.cleaness);
        AudioControlService::Instance().takePlayedSe();
    }
    Color tint() {
        return t.ctx().scene().find("Background")->get<platform::SpriteRenderer>()->materialColor;
    }
    platform::SceneObject& overlay() { return *water->cleanCanvas; }
    std::vector<std::string> sounds() { return AudioControlService::Instance().takePlayedSe(); }
    std::vector<std::string> tickerTexts() {
        std::vector<std::string> out;
        for (const auto& s : t.ctx().scene().findOf<Pelk::TickerManager>()->strips())
            out.push_back(s.text);
        return out;
    }
    static bool has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    marlo::test::TestContext t;
    WaterManager* water = nullptr;
    GrowModel* grow = nullptr;
    PointModel* points = nullptr;
    CleanCounter* counter = nullptr;
};

TEST_F(WaterTest, TheTintGoesFromClearToGreenWithCleanness) {
    struct Case {
        float cleaness, red;
    };
    // Red and blue follow 0.25 + 0.75 * cleanness / 100: 70 gives 0.25 + 0.525 = 0.775, and 30
    // gives 0.475. Green and alpha stay at 1.
    for (const Case& c : {Case{100, 1}, Case{70, 0.775f}, Case{30, 0.475f}, Case{0, 0.25f}}) {
        setCleanness(c.cleaness);
        EXPECT_NEAR(tint().r, c.red, 1e-4) << c.cleaness;
        EXPECT_FLOAT_EQ(tint().g, 1);
        EXPECT_NEAR(tint().b, c.red, 1e-4);
        EXPECT_FLOAT_EQ(tint().a, 1);
        nlohmann::json dump = t.ctx().dumpFields().build();
        EXPECT_NEAR(dump["water"][0].get<float>(), c.red, 1e-4);
        // Only the water greens: the sand in front of it keeps its colour.
        auto* sand = t.ctx().scene().find("Background")->findChild("Sand")->get<platform::SpriteRenderer>();
        EXPECT_EQ(sand->materialColor, Color::white()) << c.cleaness;
    }
}

TEST_F(WaterTest, CleaningDirtyWaterFadesCleansAndPaysTwo) {
    setCleanness(30);
    int before = points->param.point;
    ASSERT_TRUE(water->execClean());
    t.frames(1);
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_EQ(sounds(), std::vector<std::string>{"faucet02"});
    t.seconds(1);
    EXPECT_EQ(water->panelColor->color, Color(0, 0, 0, 1)) << "black after a second";
    // The steps bracket the refill: 1.85 seconds and the first frame stop just short of two
    // seconds, and the next 0.2 goes just past it.
    t.seconds(0.85);
    EXPECT_NEAR(grow->param.cleaness, 30, 0.01) << "still dirty just before two seconds";
    EXPECT_EQ(points->param.point, before);
    t.seconds(0.2);
    EXPECT_FLOAT_EQ(grow->param.cleaness, 100);
    EXPECT_EQ(tint(), Color::white());
    EXPECT_EQ(points->param.point, before + 2);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_TRUE(has(sounds(), "button82"));
    t.seconds(0.5);
    EXPECT_TRUE(has(tickerTexts(), "Sparkling clean! +2 pt"));
    EXPECT_TRUE(water->isCleaning()) << "the sequence lasts three seconds";
    t.seconds(0.5);
    EXPECT_FALSE(water->isCleaning());
}

TEST_F(WaterTest, CleanWaterEarnsNothingButStillRunsTheSequence) {
    setCleanness(99.5f);
    int before = points->param.point;
    ASSERT_TRUE(water->execClean());
    t.seconds(1);
    EXPECT_TRUE(overlay().activeSelf());
    t.seconds(1.2);
    EXPECT_FLOAT_EQ(grow->param.cleaness, 100);
    EXPECT_EQ(points->param.point, before);
    EXPECT_EQ(counter->count, 1);
    // The exact comparison matters: button82, heard when dirty water is cleaned, must be absent
    // when nothing is paid.
    EXPECT_EQ(sounds(), std::vector<std::string>{"faucet02"});
    t.seconds(0.5);
    EXPECT_TRUE(has(tickerTexts(), "The water is still nice and clean!"));
}

// One dirty tank, one reward: a press while a sequence runs does nothing.
TEST_F(WaterTest, APressWhileCleaningDoesNothing) {
    setCleanness(30);
    int before = points->param.point;
    ASSERT_TRUE(water->execClean());
    t.seconds(1);
    EXPECT_FALSE(water->execClean());
    // Goes past the refill at two seconds but not the end at three. The refusal must depend on the
    // sequence still running, not on the water being dirty.
    t.seconds(1.1);
    EXPECT_FALSE(water->execClean()) << "clean now, but the sequence is still running";
    t.seconds(3);
    // Two points and one notification also show that the refused presses were not queued to run
    // later.
    EXPECT_EQ(points->param.point, before + 2);
    EXPECT_EQ(counter->count, 1);
    // Once it has ended, the next press starts a new one (clean water: nothing to pay).
    EXPECT_TRUE(water->execClean());
    t.seconds(3.1);
    EXPECT_EQ(points->param.point, before + 2);
    EXPECT_EQ(counter->count, 2);
}

TEST_F(WaterTest, TheSequenceEndsAskingForAFullscreenAd) {
    auto& ads = BrellAD::ADService::Instance();
    ads._hideAds = false;
    ads.useFullscreen(BrellAD::ADService::TYPE::NET_E);
    water->execClean();
    // 2.9 and then 3.1 seconds straddle the end of the sequence, so an ad asked for at the refill
    // would fail the first check.
    t.seconds(2.9);
    EXPECT_EQ(ads.shown().fullscreens, 0);
    t.seconds(0.2);
    EXPECT_EQ(ads.shown().fullscreens, 1);
}

TEST_F(WaterTest, WithoutABackgroundTheTintIsSkipped) {
    t.ctx().scene().destroy(*t.ctx().scene().find("Background"));
    // Empties the log first, so that errors from before this point can't fail the check below.
    t.ctx().log().take();
    setCleanness(40);
    t.frames(1);
    // With start position 0, rfind can match just at the front, so a line fails for beginning with
    // [ERR], not for containing it further on.
    for (const std::string& line : t.ctx().log().take())
        EXPECT_EQ(line.rfind("[ERR]", 0), std::string::npos) << line;
    EXPECT_TRUE(t.ctx().dumpFields().build()["water"].is_null());
}

}  // namespace
