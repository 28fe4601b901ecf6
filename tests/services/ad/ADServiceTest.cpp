/*
 * Drives the ad facade against a scripted SDK and checks which network serves an ad, how often ads
 * may appear and what the caller of a video hears. A test picks networks with the use calls, marks
 * placements as loaded in the SDK's ready map, moves game time and asks for an ad. It then reads
 * the SDK's lists of what was shown and called, and the facade's own counts. A network C video
 * that starts gets its answer when the test fires the SDK's pending callback; one that cannot
 * start is answered with false at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "services/ad/AdRun.h"
#include "services/ad/NetAWrapper.h"
#include "services/ad/NetBWrapper.h"
#include "services/ad/NetCWrapper.h"
#include "services/ad/NetDWrapper.h"
#include "services/ad/NetEWrapper.h"

namespace {

using BrellAD::ADService;
using marlo::test::AdRun;
using ShowResult = platform::sdk::AdSdk::ShowResult;
using TYPE = ADService::TYPE;

// Looks at the pending lines in place instead of taking them, so several checks can use one log.
// The whole line has to match, level prefix included.
bool logged(platform::Context& ctx, const std::string& line) {
    const auto& lines = ctx.log().pending();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// What a caller's callback heard, kept by an owner in the scene.
struct Answer {
    std::optional<bool> value;
    // Counted apart from the value, since two equal answers would otherwise look like one.
    int calls = 0;
    platform::Callback<bool> callback(platform::SceneObject& owner) {
        // The lambda points back at this Answer, so the Answer has to stay where it is for as long
        // as the callback may be called.
        return {owner, [this](bool v) {
                    value = v;
                    ++calls;
                }};
    }
};

TEST(ADServiceTest, InterstitialsKeepTheirGapAndOnlyAShownOneRestartsIt) {
    AdRun run;
    run.ads->useInterstitial(TYPE::NET_C);
    run.sdk->ready["interstitial"] = true;
    // The gap is tried from both sides: at 119.9 s it is too early, and 0.2 s more makes 120.1 s,
    // which is late enough.
    run.seconds(119.9);
    run.ads->showInterstitial(100);
    EXPECT_TRUE(run.sdk->shown.empty()) << "within the first 120 seconds";
    run.seconds(0.2);
    run.ads->showInterstitial(100);
    EXPECT_EQ(run.sdk->shown, std::vector<std::string>{"interstitial"});
    // Showing an ad sets the timer back to zero, so the next 120 seconds count from here.
    EXPECT_FLOAT_EQ(run.ads->interstitial_time, 0);
    run.seconds(119.9);
    run.ads->showInterstitial(100);
    EXPECT_EQ(run.sdk->shown.size(), 1u) << "the next no sooner than 120 seconds later";
    // Not loaded when its chance comes: nothing, and the gap keeps running.
    run.sdk->ready["interstitial"] = false;
    run.seconds(0.2);
    run.ads->showInterstitial(100);
    EXPECT_EQ(run.sdk->shown.size(), 1u);
    EXPECT_GT(run.ads->interstitial_time, 120);
    // The timer still stands at about 120.1 s, so an ad that has loaded in the meantime shows with
    // no further wait.
    run.sdk->ready["interstitial"] = true;
    run.ads->showInterstitial(100);
    EXPECT_EQ(run.sdk->shown.size(), 2u);
    EXPECT_EQ(run.ads->shown().interstitials, 2);
    EXPECT_TRUE(logged(run.ctx(), "[INFO] Show Interstitial"));
}

TEST(ADServiceTest, TheChanceIsADrawFromOneToAHundred) {
    struct Case {
        int per, lowest, highest;
    };
    // Each case holds the chance in percent, then the fewest and the most ads allowed in 400
    // tries. A chance of 50 should give about 200, and 160 to 240 leaves four standard deviations
    // of 10 on either side. A chance of 1 should give about 4, with up to 16 allowed, while 0 and
    // 100 leave no room at all.
    for (const Case& c : {Case{0, 0, 0}, Case{100, 400, 400}, Case{50, 160, 240}, Case{1, 0, 16}}) {
        SCOPED_TRACE(c.per);
        AdRun run;
        // Fullscreens have no gap between them as interstitials do, so 400 calls in a row are 400
        // draws.
        run.ads->useFullscreen(TYPE::NET_E);
        for (int i = 0; i < 400; ++i)
            run.ads->showFullscreen(c.per);
        EXPECT_GE(run.ads->shown().fullscreens, c.lowest);
        EXPECT_LE(run.ads->shown().fullscreens, c.highest);
    }
}

TEST(ADServiceTest, InterstitialChanceZeroNeverShows) {
    AdRun run;
    run.ads->useInterstitial(TYPE::NET_C);
    run.sdk->ready["interstitial"] = true;
    for (int i = 0; i < 200; ++i) {
        // Puts the timer far past the 120-second gap before each try, because a showing would
        // reset it. That leaves the zero chance as the only thing holding the ad back.
        run.ads->interstitial_time = 500;
        run.ads->showInterstitial(0);
    }
    EXPECT_TRUE(run.sdk->shown.empty());
}

TEST(ADServiceTest, HiddenAdsShowNothingButVideosStillPlay) {
    AdRun run;
    run.ads->useBanner(TYPE::NET_C);
    run.ads->useInterstitial(TYPE::NET_C);
    run.ads->useFullscreen(TYPE::NET_E);
    run.ads->usePopup();
    run.ads->useMovie(TYPE::NET_C);
    // All placements are loaded, so an empty list of shown ads can only come from the hiding.
    run.sdk->ready = {{"banner", true}, {"interstitial", true}, {"rewardedVideo", true}};
    run.ads->hideAds();
    EXPECT_EQ(run.sdk->calls, std::vector<std::string>{"hide banner"});
    // Goes past the interstitial gap, which would otherwise keep the interstitial away on its own.
    run.seconds(121);
    run.ads->showBanner();
    run.ads->showInterstitial(100);
    run.ads->showFullscreen(100);
    run.ads->showPopup();
    // The banner is tried once a second, so it needs this time before its absence means anything.
    run.seconds(2);
    EXPECT_TRUE(run.sdk->shown.empty());
    EXPECT_TRUE(run.sdk->bannersShown.empty());
    EXPECT_EQ(run.ads->shown().interstitials, 0);
    EXPECT_EQ(run.ads->shown().fullscreens, 0);
    EXPECT_EQ(run.ads->shown().popups, 0);
    Answer answer;
    run.ads->playMovie(answer.callback(run.ads->object()));
    EXPECT_EQ(run.sdk->shown, std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(run.ads->shown().videos, 1);
}

TEST(ADServiceTest, TheBannerIsTriedOnceASecondUntilReady) {
    AdRun run;
    run.ads->useBanner(TYPE::NET_C);
    run.ads->showBanner();
    // Ending half a second off the beat keeps the result from depending on the exact frame of a
    // try. The next try then falls inside the one second stepped below.
    run.seconds(3.5);
    EXPECT_TRUE(run.sdk->bannersShown.empty());
    run.sdk->ready["banner"] = true;
    run.seconds(1);
    EXPECT_EQ(run.sdk->bannersShown, std::vector<std::string>{"banner"});
    // The position appears just once, so the tries that found nothing ready did not set it.
    EXPECT_EQ(run.sdk->calls, std::vector<std::string>{"position bottom"});
    run.seconds(5);
    EXPECT_EQ(run.sdk->bannersShown.size(), 1u) << "shown once, then no more tries";
    EXPECT_TRUE(logged(run.ctx(), "[INFO] Show Banner"));
}

TEST(ADServiceTest, ABannerHiddenWhileItWaitsIsPlacedButNotShown) {
    AdRun run;
    run.ads->useBanner(TYPE::NET_C);
    run.ads->showBanner();
    run.seconds(2.5);
    run.ads->hideAds();
    run.sdk->ready["banner"] = true;
    run.seconds(1);
    // Hiding does not end the waiting: the next try still finds the banner ready and sets its
    // position after the hide, but the show itself is held back.
    EXPECT_EQ(run.sdk->calls, (std::vector<std::string>{"hide banner", "position bottom"}));
    EXPECT_TRUE(run.sdk->bannersShown.empty());
}

TEST(ADServiceTest, AVideoAnswersTrueOnlyWhenWatchedToTheEnd) {
    struct Case {
        ShowResult result;
        bool expected;
    };
    for (const Case& c : {Case{ShowResult::Finished, true}, Case{ShowResult::Skipped, false},
                          Case{ShowResult::Failed, false}}) {
        AdRun run;
        run.ads->useMovie(TYPE::NET_C);
        run.sdk->ready["rewardedVideo"] = true;
        Answer answer;
        run.ads->playMovie(answer.callback(run.ads->object()));
        // Tests the optional itself, so it asks whether an answer has come, not whether the answer
        // was false.
        EXPECT_FALSE(answer.value) << "the answer comes when the video ends";
        // Plays the SDK's part by calling the result callback it kept when the video was shown.
        run.sdk->pending(c.result);
        EXPECT_EQ(answer.value, c.expected);
        EXPECT_EQ(answer.calls, 1);
    }
}

TEST(ADServiceTest, NoVideoReadyOrNoSupportAnswersFalseAtOnce) {
    for (bool supported : {true, false}) {
        AdRun run;
        run.sdk->supported = supported;
        // Each round breaks one condition and leaves the other intact: first supported with
        // nothing ready, then ready without support.
        run.sdk->ready["rewardedVideo"] = !supported;
        run.ads->useMovie(TYPE::NET_C);
        Answer answer;
        run.ads->playMovie(answer.callback(run.ads->object()));
        EXPECT_EQ(answer.value, std::optional<bool>(false));
        EXPECT_TRUE(run.sdk->shown.empty());
        EXPECT_EQ(run.ads->shown().videos, 0);
        EXPECT_TRUE(logged(run.ctx(), "[INFO] False"));
    }
}

TEST(ADServiceTest, TheSecondaryVideoByItsType) {
    // Left at network A there is no answer at all; network D never has one ready.
    AdRun run;
    Answer left, d;
    run.ads->playMovieSecondary(left.callback(run.ads->object()));
    run.seconds(1);
    EXPECT_EQ(left.calls, 0);
    run.ads->useMovieSecondary(TYPE::NET_D);
    run.ads->playMovieSecondary(d.callback(run.ads->object()));
    EXPECT_EQ(d.value, std::optional<bool>(false));
    EXPECT_FALSE(BrellAD::NetDWrapper::state()._c) << "nothing was played";
    EXPECT_TRUE(logged(run.ctx(), "[INFO] NET_D"));
}

TEST(ADServiceTest, AVideoWhoseCallerIsGoneAnswersNobody) {
    AdRun run;
    run.ads->useMovie(TYPE::NET_C);
    run.sdk->ready["rewardedVideo"] = true;
    // A separate object and not the facade's own, so the caller can go while the facade lives on.
    platform::SceneObject& caller = run.ctx().scene().create("caller");
    Answer answer;
    run.ads->playMovie(answer.callback(caller));
    run.ctx().scene().destroy(caller);
    run.sdk->pending(ShowResult::Finished);
    EXPECT_EQ(answer.calls, 0);
}

// Off the phone platforms: Android's record where a network falls back to it, none where not.
TEST(ADServiceTest, EachUseHandsTheNetworksAccountToItsAdapter) {
    AdRun run;
    // These come from the default_banner and default_interstitial records and are in place before
    // any use call has been made.
    EXPECT_EQ(BrellAD::NetBWrapper::state().AndroidLocationID, "b-an-default");
    EXPECT_EQ(BrellAD::NetBWrapper::state().AndroidInterLocationID, "b-an-default-inter");
    run.ads->useInterstitial(TYPE::NET_B);
    EXPECT_EQ(BrellAD::NetBWrapper::state().IOSInterLocationID, "b-ios-inter");
    // The use call replaces the default: b-an-default-inter has become b-an-inter.
    EXPECT_EQ(BrellAD::NetBWrapper::state().AndroidInterLocationID, "b-an-inter");
    run.ads->useInterstitial(TYPE::NET_A);
    EXPECT_EQ(BrellAD::NetAWrapper::state().API_KEY, "a-an-key");
    EXPECT_EQ(BrellAD::NetAWrapper::state().SPOT_ID, "a-an-spot");
    EXPECT_TRUE(BrellAD::NetAWrapper::state().is_ready);
    run.ads->usePopup();
    EXPECT_EQ(BrellAD::NetEWrapper::state().popupAccount.SPOT_ID, "e-an-s");
    run.ads->useFullscreen(TYPE::NET_E);
    EXPECT_EQ(BrellAD::NetEWrapper::state().fullscreenAccount.PARTNER_ID, "e-an-fp");
    run.ads->useMovieSecondary(TYPE::NET_D);
    // The config does have Android and iOS records for networks D and C, but off the phones
    // neither is borrowed. The account stays unset here, and network C is initialized with an
    // empty id below.
    EXPECT_FALSE(BrellAD::NetDWrapper::state().account);
    run.ads->useMovie(TYPE::NET_C);
    EXPECT_EQ(run.sdk->initializedWith, std::vector<std::string>{""}) << "network C has no desktop account";
    run.ads->useBanner(TYPE::NET_B);
    run.ads->showBanner();
    EXPECT_EQ(BrellAD::NetBWrapper::state().AndroidLocationID, "b-an-banner");
    // Every use made one more account set, kept under the facade.
    EXPECT_EQ(run.ads->object().transform().children().size(), 7u);
}

TEST(ADServiceTest, ANetworkABannerComesFromItsTemplate) {
    AdRun run;
    // The name has to equal banner_template in the test's config, which is how the facade finds
    // it. It is looked up when the banner is made, so registering it after the setup is early
    // enough.
    run.ctx().templates().add(
        "Test/NetABanner",
        [](platform::Context& ctx, platform::SceneObject* parent) -> platform::SceneObject& {
            return ctx.scene().create("NetABanner", parent);
        });
    run.ads->useBanner(TYPE::NET_A);
    run.ads->showBanner();
    ASSERT_TRUE(run.ads->netABannerObject);
    EXPECT_EQ(run.ads->netABannerObject->name(), "NetABanner");
}

TEST(ADServiceTest, WithoutAccountSetsAUseIsLoggedAndNothingElse) {
    AdRun run;
    // Emptied after the setup, so the facade has started normally and the use call is what meets
    // the empty list.
    run.ads->adsetting_templates.clear();
    run.ads->useMovie(TYPE::NET_C);
    // The chosen type is kept even though the account set could not be made and the SDK was never
    // initialized.
    EXPECT_EQ(run.ads->_movieType, TYPE::NET_C);
    EXPECT_FALSE(run.ads->movieObject);
    EXPECT_TRUE(run.sdk->initializedWith.empty());
    EXPECT_TRUE(logged(run.ctx(), "[ERR] ADService: adsetting_templates is empty"));
}

TEST(ADServiceTest, TheDumpCountsWhatWasShown) {
    AdRun run;
    run.ads->useFullscreen(TYPE::NET_E);
    // At 100 percent the draw cannot fail, so a count of exactly one can be expected.
    run.ads->showFullscreen(100);
    // The popup is counted although no usePopup call came before it.
    run.ads->showPopup();
    nlohmann::json dump = run.ctx().dumpFields().build();
    EXPECT_EQ(
        dump["ads"],
        (nlohmann::json{
            {"hidden", false}, {"interstitials", 0}, {"fullscreens", 1}, {"popups", 1}, {"videos", 0}}));
    EXPECT_TRUE(logged(run.ctx(), "[INFO] Shot Fullscreen"));
}

}  // namespace
