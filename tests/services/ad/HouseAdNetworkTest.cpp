/*
 * Plays the house ads through the facade and the network C adapter, and checks loading, progress,
 * closing, tips, pointer input and the banner. HouseRun builds the scene and starts the loading; a
 * test then waits out the first second, shows an ad, and either lets the clock run or presses the
 * close button. At most one card is up at a time. Its running out answers the video with true, and
 * closing it early with false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/AdSettingTemplate.h"
#include "scene/HouseAdTemplates.h"
#include "services/ad/ADService.h"
#include "services/ad/HouseAdCard.h"
#include "services/ad/HouseAdNetwork.h"
#include "services/ad/NetCWrapper.h"
#include "support/TestContext.h"

namespace {

using BrellAD::ADService;
using BrellAD::HouseAdNetwork;
using BrellAD::NetCWrapper;

// Seconds a video card runs. The network is given this value and the waits below are worked out
// from it.
constexpr float LENGTH = 5;

// The facade with network C served by the house network, as the game scene sets it up.
struct HouseRun {
    explicit HouseRun(bool supported = true) {
        // The pointer positions used further down belong to this size; 320, 568 is its centre.
        t.backend().setScreenSize({640, 1136});
        marlo::AdSettingTemplate::registerIn(t.ctx().templates());
        marlo::HouseAdTemplates::registerIn(t.ctx().templates());
        house = std::make_shared<HouseAdNetwork>(supported, LENGTH);
        // The network has to be set before useMovie, which initializes whatever SDK the adapter
        // holds at that moment.
        NetCWrapper::setSdk(house);
        ads = &t.ctx().scene().create("ADService").add<ADService>([](ADService& a) {
            a.adsetting_templates = {marlo::AdSettingTemplate::PATH};
        });
        ads->useMovie(ADService::TYPE::NET_C);
        // A zero-length frame, so the loading second still lies fully ahead when a test begins.
        t.frames(1, 0);
    }
    // Plays a video and keeps the answer.
    void play() {
        // An earlier answer is not cleared here, so after a second play it stays until the new one
        // arrives.
        ads->playMovie({ads->object(), [this](bool watched) { answer = watched; }});
    }
    // False when there is no close button in the scene or the button does not take the press, so
    // tests can assert on it directly.
    bool pressClose() {
        platform::SceneObject* close = t.ctx().scene().find(BrellAD::HouseAdCard::CLOSE_BUTTON);
        return close && close->get<platform::Button>()->press();
    }
    // Reads the progress from the right anchor of the bar, about 0.5 when half the time has gone.
    // With no card or no bar it gives -1, which no real progress can equal.
    float fill() {
        platform::SceneObject* card = house->card() ? &house->card()->object() : nullptr;
        platform::SceneObject* f = card ? card->findChild(BrellAD::HouseAdCard::PROGRESS_FILL_PATH) : nullptr;
        return f ? f->get<platform::RectTransform>()->anchorMax.x : -1;
    }

    marlo::test::TestContext t;
    std::shared_ptr<HouseAdNetwork> house;
    ADService* ads = nullptr;
    std::optional<bool> answer;
};

TEST(HouseAdNetworkTest, VideosAreReadyASecondAfterInit) {
    HouseRun run;
    // Checks at 0.9 s and again at 1.1 s, on either side of the one-second load.
    run.t.seconds(0.9);
    EXPECT_FALSE(NetCWrapper::canPlay());
    run.play();
    EXPECT_EQ(run.answer, std::optional<bool>(false)) << "not loaded yet";
    run.t.seconds(0.2);
    EXPECT_TRUE(NetCWrapper::canPlay());
}

TEST(HouseAdNetworkTest, AVideoPlayedToTheEndIsFinished) {
    HouseRun run;
    run.t.seconds(1.1);
    run.play();
    ASSERT_TRUE(run.house->card());
    EXPECT_FALSE(NetCWrapper::canPlay()) << "one card at a time";
    run.t.seconds(LENGTH / 2);
    // One frame of 1/60 s moves the bar of a 5 s card by about 0.0033, so the tolerance of 0.02
    // allows six frames.
    EXPECT_NEAR(run.fill(), 0.5f, 0.02f);
    EXPECT_FALSE(run.answer);
    // 2.5 s and 2.4 s leave the card 0.1 s short of its end, and the 0.2 s that follow carry it
    // over.
    run.t.seconds(LENGTH / 2 - 0.1);
    EXPECT_FALSE(run.answer);
    run.t.seconds(0.2);
    EXPECT_EQ(run.answer, std::optional<bool>(true));
    EXPECT_FALSE(run.house->card()) << "the card takes itself away";
    EXPECT_TRUE(NetCWrapper::canPlay());
}

TEST(HouseAdNetworkTest, ClosingEarlyIsSkipped) {
    HouseRun run;
    run.t.seconds(1.1);
    run.play();
    run.t.seconds(2);
    ASSERT_TRUE(run.pressClose());
    EXPECT_EQ(run.answer, std::optional<bool>(false));
    EXPECT_FALSE(run.house->card());
    // Runs past the time at which the card would have finished, to show that no second answer with
    // true comes after the close.
    run.t.seconds(LENGTH);
    EXPECT_EQ(run.answer, std::optional<bool>(false)) << "answered once";
}

TEST(HouseAdNetworkTest, EachShowingHasTheNextTip) {
    HouseRun run;
    run.t.seconds(1.1);
    std::vector<std::string> shown;
    // One showing more than there are tips, so the last has to start the round again. The checks
    // below count on four tips and therefore five showings.
    for (int i = 0; i < marlo::HouseAdTemplates::TIPS + 1; ++i) {
        run.play();
        platform::SceneObject* tips = run.house->card()->object().findChild(BrellAD::HouseAdCard::TIPS_PATH);
        ASSERT_TRUE(tips);
        // The tip on display is the one whose object is active, so the others are skipped, and the
        // count catches two active at once.
        int active = 0;
        for (platform::Transform* tip : tips->transform().children()) {
            if (!tip->object().activeSelf()) continue;
            ++active;
            shown.push_back(tip->object().get<platform::Text>()->text);
        }
        EXPECT_EQ(active, 1);
        // The card has to go before the next round, because no other video can play while one is
        // up.
        ASSERT_TRUE(run.pressClose());
    }
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 4).size(), 4u) << "four different tips";
    EXPECT_EQ(shown[4], shown[0]) << "then round again";
}

TEST(HouseAdNetworkTest, AnUnsupportedDeviceAnswersFalseAtOnce) {
    HouseRun run(false);
    // Well past the loading second, so the refusal comes from the missing support and not from a
    // video still loading.
    run.t.seconds(2);
    run.play();
    EXPECT_EQ(run.answer, std::optional<bool>(false));
    EXPECT_FALSE(run.house->card());
}

TEST(HouseAdNetworkTest, APlayingCardTakesEveryPointerEvent) {
    HouseRun run;
    run.t.seconds(1.1);
    // Steps a frame after the press and another after the release, so both have been handled
    // before the event system is asked what lies under the pointer.
    auto overUi = [&](platform::Vector2 at) {
        run.t.ctx().input().feedPointerDown(at);
        run.t.frames(1);
        run.t.ctx().input().feedPointerUp(at);
        run.t.frames(1);
        return run.t.ctx().events().pointerOverAnyControl();
    };
    // The centre is free while no card is up, so the hits found later are due to the card.
    EXPECT_FALSE(overUi({320, 568}));
    run.play();
    // Near two opposite corners, in the centre and close to an edge: the card has to catch presses
    // outside its visible content as well.
    for (platform::Vector2 at : {platform::Vector2{5, 5}, {320, 568}, {635, 1130}, {320, 1100}})
        EXPECT_TRUE(overUi(at)) << at.x << "," << at.y;
    EXPECT_FALSE(run.answer) << "a press beside the close button closes nothing";
}

TEST(HouseAdNetworkTest, AnInterstitialStaysUntilClosed) {
    HouseRun run;
    run.t.seconds(1.1);
    ASSERT_TRUE(NetCWrapper::isLoadedInterstitial());
    NetCWrapper::showInterstitial();
    ASSERT_TRUE(run.house->card());
    // A length of zero marks a card that does not end by itself, which the 30 seconds below bear
    // out.
    EXPECT_FLOAT_EQ(run.house->card()->length(), 0);
    run.t.seconds(30);
    ASSERT_TRUE(run.house->card());
    EXPECT_TRUE(run.pressClose());
    EXPECT_FALSE(run.house->card());
}

TEST(HouseAdNetworkTest, TheBannerSitsAtTheBottomAndHidesWithoutGoing) {
    HouseRun run;
    run.t.seconds(1.1);
    // The adapter is called directly here and not through the facade, so the test itself clears
    // the flag that would hold the banner back.
    NetCWrapper::state().isHideBanner = false;
    NetCWrapper::showBanner();
    // The banner is tried once a second, so a little over a second makes sure that a try has taken
    // place.
    run.t.seconds(1.1);
    platform::SceneObject* banner = run.house->banner();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_FLOAT_EQ(
        banner->findChild(HouseAdNetwork::BANNER_STRIP)->get<platform::RectTransform>()->anchorMin.y, 0);
    NetCWrapper::hideBanner();
    EXPECT_FALSE(banner->activeSelf());
    // Hiding switches the object off but keeps it, so the pointer taken above is still good.
    EXPECT_FALSE(banner->destroyed());
}

}  // namespace
