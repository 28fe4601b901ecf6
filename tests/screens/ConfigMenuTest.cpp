/*
 * Plays the settings menu through the main screen: press the config button, read the next dialog
 * as JSON, answer it by label. The effects are then looked up where they land, such as the saved
 * settings, the audio service, the ad counter, the animal's name and the URLs handed to the
 * device. The play state ties the cases together: WAIT while the menu or a question that follows
 * from it holds the game, NONE once a choice has let it go. The privacy offer is the exception, as
 * it comes up with the state already NONE.
 */
#include "screens/ConfigMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PlayState.h"
#include "growth/GrowModel.h"
#include "platform/desktop/InGameScheduler.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "screens/MainScreenRun.h"
#include "services/AudioControlService.h"
#include "services/ad/ADService.h"
#include "services/ad/FakeAdSdk.h"
#include "services/ad/NetCWrapper.h"
#include "ui/SettingModel.h"

namespace {

using json = nlohmann::json;
using marlo::test::MainScreenRun;
using STATE = PlayState::STATE;

// The order matters: the sound switches are looked up at indexes 2 and 3, and the cancel index 6
// points at the last entry.
json menuButtons(const char* bgm, const char* se) {
    return {"Change name", "Start over", bgm, se, "Privacy Policy", "Quit game", "CANCEL"};
}

TEST(ConfigMenuTest, SevenButtonsInOrderTheLastOneCancels) {
    MainScreenRun run;
    run.press("ConfigButton");
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    json menu = run.nextDialog();
    EXPECT_EQ(menu["title"], "Settings");
    EXPECT_TRUE(menu["message"].is_null());
    EXPECT_EQ(menu["buttons"], menuButtons("BGM OFF", "SE OFF"));
    EXPECT_EQ(menu["cancel_index"], 6) << "the last of the seven";
    run.answer("CANCEL");
    EXPECT_EQ(PlayState::state(), STATE::NONE);
}

// A desktop where no service manager answers: reminders stay inside the game.
struct InGameOnly : platform::InGameScheduler {
    // The empty callback drops whatever it is given, so nothing leaves the test.
    InGameOnly() : InGameScheduler([](const Channel*, const Notification&) {}) {}
    bool reachesOutside() const override { return false; }
};

// The player hears it once, before the menu, in the game's language.
TEST(ConfigMenuTest, TheMenuSaysOnceThatRemindersCannotReachTheDesktop) {
    struct Case {
        const char* language;
        const char* title;
        const char* settings;
    } cases[] = {{"en", "Reminders can't reach you", "Settings"}, {"ja", "通知がとどかないよ", "せってい"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        MainScreenRun run("", c.language);
        // Replaced before the first press, so the first opening of the menu already meets a
        // scheduler that cannot reach outside.
        run.ctx().setLocalNotifications(std::make_unique<InGameOnly>());
        run.press("ConfigButton");
        json notice = run.nextDialog();
        EXPECT_EQ(notice["title"], c.title);
        EXPECT_FALSE(notice["message"].get<std::string>().empty());
        // Answered by the label the dialog itself carries, because the wording depends on the
        // language.
        run.answer(notice["buttons"][0]);
        json menu = run.nextDialog();
        EXPECT_EQ(menu["title"], c.settings);
        run.answer(menu["buttons"].back());
        run.press("ConfigButton");
        EXPECT_EQ(run.nextDialog()["title"], c.settings) << "told once";
    }
}

// Each sound label names what pressing it does, and the choice is stored and applied at once.
TEST(ConfigMenuTest, SoundSwitchesAreStoredAppliedAndRelabelled) {
    // Labels run opposite to the setting: OFF is offered while the sound is on, so choosing it
    // must store 1, and the same slot must then read ON. The member pointer lets one loop query
    // either mute flag.
    struct Case {
        const char* off;
        const char* on;
        size_t index;
        const std::string& key;
        bool (AudioControlService::*muted)() const;
    } cases[] = {
        {"BGM OFF", "BGM ON", 2, KeyDefine::SETTING_MUTE_BGM, &AudioControlService::isMuteBgm},
        {"SE OFF", "SE ON", 3, KeyDefine::SETTING_MUTE_SE, &AudioControlService::isMuteSe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        MainScreenRun run;
        AudioControlService& audio = AudioControlService::Instance();
        run.press("ConfigButton");
        run.answer(c.off);
        EXPECT_TRUE((audio.*c.muted)());
        EXPECT_EQ(SaveWrapper::getInt(c.key), 1);
        EXPECT_EQ(PlayState::state(), STATE::NONE);
        run.press("ConfigButton");
        json menu = run.nextDialog();
        EXPECT_EQ(menu["buttons"][c.index], c.on);
        run.answer(c.on);
        EXPECT_FALSE((audio.*c.muted)());
        EXPECT_EQ(SaveWrapper::getInt(c.key), 0);
    }
}

// A label keeps the meaning it had when the menu opened, even if the setting changed since.
TEST(ConfigMenuTest, TheMusicLabelActsOnTheSettingAsItWasAtOpening) {
    MainScreenRun run;
    run.press("ConfigButton");
    run.nextDialog();
    // Mutes behind the open menu, whose label was chosen while the music was on. A handler that
    // flipped the current value would unmute here; one that keeps the label's meaning sets mute
    // again and changes nothing.
    run.find<SettingModel>().setIsMuteBgm(true);
    run.answer("BGM OFF");
    EXPECT_TRUE(AudioControlService::Instance().isMuteBgm()) << "BGM OFF still means: mute";
    EXPECT_EQ(PlayState::state(), STATE::NONE);
}

// After any choice an interstitial is asked for with a chance of one in two.
TEST(ConfigMenuTest, EveryChoiceAsksForAnInterstitialAtFiftyPercent) {
    MainScreenRun run;
    auto sdk = std::make_shared<marlo::test::FakeAdSdk>();
    sdk->ready["interstitial"] = true;
    BrellAD::NetCWrapper::setSdk(sdk);
    auto& ads = BrellAD::ADService::Instance();
    ads._hideAds = false;
    ads.useInterstitial(BrellAD::ADService::TYPE::NET_C);
    // With 40 tries at one in two, 20 are expected. The bounds accept 9 to 31, so a count must
    // stray 12 from the mean, nearly four standard deviations, to fail; a chance near none or near
    // certainty still shows.
    constexpr int TRIES = 40;
    for (int i = 0; i < TRIES; ++i) {
        ads.interstitial_time = 1000;  // past the least gap between two
        run.press("ConfigButton");
        run.answer("CANCEL");
    }
    EXPECT_GT(ads.shown().interstitials, TRIES / 5);
    EXPECT_LT(ads.shown().interstitials, TRIES * 4 / 5);
}

// The menu's answer leads straight to a second question, so the state must stay WAIT between the
// two. The name tells the outcomes apart: Nemo survives CANCEL, while after OK the new animal is
// called Momo.
TEST(ConfigMenuTest, StartingOverAsksFirstAndOnlyOkMakesANewAnimal) {
    MainScreenRun run;
    GrowModel& grow = run.find<GrowModel>();
    grow.setName("Nemo");
    run.press("ConfigButton");
    run.answer("Start over");
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    json question = run.nextDialog();
    EXPECT_EQ(question["title"], "Start over?");
    EXPECT_EQ(question["message"], "Say goodbye to Nemo\nand welcome a new friend?");
    EXPECT_EQ(question["buttons"], (json{"OK", "CANCEL"}));
    run.answer("CANCEL");
    EXPECT_EQ(grow.param.name, "Nemo");
    EXPECT_EQ(PlayState::state(), STATE::NONE);

    run.press("ConfigButton");
    run.answer("Start over");
    run.answer("OK");
    EXPECT_EQ(grow.param.name, "Momo");
    EXPECT_EQ(PlayState::state(), STATE::NONE);
}

// Choosing to quit only swaps one dialog for another, so the state does not return to NONE as it
// does after a sound switch. The device sees no quit request when the second dialog is cancelled.
TEST(ConfigMenuTest, QuitShowsTheQuitDialogAndKeepsWaiting) {
    MainScreenRun run;
    run.press("ConfigButton");
    run.answer("Quit game");
    json quit = run.nextDialog();
    EXPECT_EQ(quit["buttons"], (json{"OK", "CANCEL"}));
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    run.answer("CANCEL");
    EXPECT_FALSE(run.ctx().device().quitRequested());
}

TEST(ConfigMenuTest, ThePrivacyPolicyOpensInTheDevicesLanguage) {
    MainScreenRun run;
    // The device's language goes into the query as it stands; it is set apart from the game's own
    // language, which picks the dialog texts.
    run.ctx().device().systemLanguage = "French";
    run.press("ConfigButton");
    run.answer("Privacy Policy");
    EXPECT_EQ(PlayState::state(), STATE::NONE) << "the question is asked in free play";
    const std::string url = "https://marlo.example/privacy/policy.php?lang=French";
    json offer = run.nextDialog();
    EXPECT_EQ(offer["title"], "Do you want read Privacy Policy?");
    EXPECT_EQ(offer["message"], "Open : " + url);
    run.answer("CANCEL");
    EXPECT_TRUE(run.ctx().device().takeOpenedURLs().empty());
    run.press("ConfigButton");
    run.answer("Privacy Policy");
    run.answer("OK");
    EXPECT_EQ(run.ctx().device().takeOpenedURLs(), std::vector<std::string>{url});
    EXPECT_EQ(PlayState::state(), STATE::NONE);
}

// A setting that is not a web address never reaches the browser.
TEST(ConfigMenuTest, OnlyWebAddressesReachTheBrowser) {
    // None of these is an http or https address. "HTTPS-like:x" begins with the right letters but
    // has no "://", so a check of the first letters alone would let it through. Each host needs
    // its own run because the setting is read at boot.
    for (const char* host : {"file:///etc", "javascript:alert(1)//", "HTTPS-like:x", "ftp://marlo.example"}) {
        SCOPED_TRACE(host);
        MainScreenRun run(json{{"privacy_policy_url", host}}.dump());
        run.press("ConfigButton");
        run.answer("Privacy Policy");
        run.answer("OK");
        // The setting is refused at boot, so the shipped page opens instead.
        for (const std::string& url : run.ctx().device().takeOpenedURLs())
            EXPECT_EQ(url.rfind("https://marlo.example/privacy/", 0), 0u) << url;
        EXPECT_EQ(PlayState::state(), STATE::NONE);
    }
}

// The slash between host and page is added only when missing: "/p" becomes "/p/policy.php", while
// a host already ending in a slash does not get a second one. The language name is not checked
// against a list, so "Unknown" passes through.
TEST(ConfigMenuTest, ThePageAddressJoinsTheHostAndTheLanguage) {
    EXPECT_EQ(ConfigMenu::privacyPolicyUrl("https://a.example/p", "Japanese"),
              "https://a.example/p/policy.php?lang=Japanese");
    EXPECT_EQ(ConfigMenu::privacyPolicyUrl("https://a.example/", "Unknown"),
              "https://a.example/policy.php?lang=Unknown");
}

}  // namespace
