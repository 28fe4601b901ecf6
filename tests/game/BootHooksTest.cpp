/*
 * Runs the whole game scene through a boot and checks what the start-up leaves behind: the ad
 * setup, the analytics events and the ticker lines. To play a later day, a test boots, moves the
 * clock forward, relaunches and boots again, so the second boot meets the saved animal at a
 * greater age. Events are then compared as exact lists, which also catches extra or misordered
 * ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameService.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "scene/GameScene.h"
#include "services/SimpleLogger.h"
#include "services/ad/ADService.h"
#include "services/ad/NetCWrapper.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "support/TestContext.h"
#include "ui/TickerManager.h"

namespace {

using BrellAD::ADService;
using Reported = Brell::GoogleAnalyticsService::Reported;

class BootHooksTest : public ::testing::Test {
protected:
    // Building the scene is not enough; the first frame lets the boot steps run. After
    // t.relaunch() it must be called again before anything is looked up in the scene.
    void boot() {
        marlo::GameScene::build(t.ctx());
        t.frames(1);
    }
    // The events reported since the last call, as "name value label".
    std::vector<std::string> events() {
        std::vector<std::string> out;
        // takeReported() hands over the pending events and clears them, so a later call does not
        // repeat them.
        for (const Reported& r : Brell::GoogleAnalyticsService::Instance().takeReported()) {
            // The balance the wallet posts at the scene start is the main screen's report.
            if (r.event == "EVENT_CHANGE_POINT") continue;
            out.push_back(r.event + " " + std::to_string(r.value) + " " + r.label);
        }
        return out;
    }
    // Reads through the live GrowModel, so it needs a boot() first.
    int days() { return t.ctx().scene().findOf<GrowModel>()->param.days; }

    marlo::test::TestContext t;
};

TEST_F(BootHooksTest, TheBootSetsUpNetworkCHidesAdsAndReportsTheAge) {
    boot();
    ADService& ads = ADService::Instance();
    EXPECT_EQ(ads._bannerType, ADService::TYPE::NET_C);
    EXPECT_EQ(ads._interstitialType, ADService::TYPE::NET_C);
    EXPECT_EQ(ads._movieType, ADService::TYPE::NET_C);
    EXPECT_TRUE(ads._hideAds);
    EXPECT_TRUE(BrellAD::NetCWrapper::state().isHideBanner);
    // The first-launch tutorial reports itself from "onBoot", before the boot services run.
    EXPECT_EQ(events(), (std::vector<std::string>{"tuto_first_boot 1 label", "EVENT_BOOT 1 label"}))
        << "a first boot reports age 1";
    // Reward videos stay: the house network was set up and is ready a second later.
    t.seconds(1.1);
    EXPECT_TRUE(BrellAD::NetCWrapper::canPlay());
}

TEST_F(BootHooksTest, AnOlderAnimalsPopupStaysHidden) {
    boot();
    // The clock moves before the relaunch, so the time away is already there when the second boot
    // loads the animal. The tutorial event is missing from the expected list because this is no
    // longer a first launch.
    t.ctx().clock().advance(2 * 86400.0);
    t.relaunch();
    boot();
    ASSERT_GT(days(), 1);
    EXPECT_EQ(events(), std::vector<std::string>{"EVENT_BOOT " + std::to_string(days()) + " label"});
    EXPECT_EQ(ADService::Instance().shown().popups, 0);
}

TEST_F(BootHooksTest, ADeathIsReportedWithTheAge) {
    boot();
    // Ten days without care are enough for the animal to be dead as soon as the second boot has
    // loaded it.
    t.ctx().clock().advance(10 * 86400.0);
    t.relaunch();
    boot();
    ASSERT_TRUE(t.ctx().scene().findOf<GrowModel>()->param.is_dead);
    // The death check runs on the next growth update.
    t.seconds(0.5);
    std::string age = std::to_string(days());
    EXPECT_EQ(events(),
              (std::vector<std::string>{"EVENT_BOOT " + age + " label", "EVENT_DIE " + age + " label"}));
}

TEST_F(BootHooksTest, NetworkFEventsBecomeTickerLines) {
    boot();
    auto& ticker = *t.ctx().scene().findOf<Pelk::TickerManager>();
    auto& service = *GameService::Instance();
    // Only the known word is cut out of the message and shown on the ticker. SHOWN gives no strip,
    // but both messages reach the log in full, oldest first.
    service.onNetFEventReceived("sdk: LOADEDREWARDED ok");
    service.onNetFEventReceived("sdk: SHOWN");
    t.seconds(1);
    std::vector<std::string> texts;
    for (const auto& strip : ticker.strips())
        texts.push_back(strip.text);
    EXPECT_EQ(texts, std::vector<std::string>{"LOADEDREWARDED"});
    EXPECT_EQ(Brell::SimpleLogger::getInstance("default").getLogs(),
              (std::vector<std::string>{"[INFO] sdk: LOADEDREWARDED ok\n", "[INFO] sdk: SHOWN\n"}));
}

}  // namespace
