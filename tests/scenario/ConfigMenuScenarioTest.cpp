/*
 * Walks through the config menu as a player would: press ConfigButton, answer the dialog by its
 * button label, then dump the state. The tutorials are preset as shown so that their dialogs do
 * not get in the way of the script's answers. Each test is one script, and its checks pick output
 * lines by position, so adding or removing a dump, prefs or log command shifts the indexes below
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

using json = nlohmann::json;
using marlo::test::DriverRun;

bool has(const json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Music off from the menu, stored, and still off after the game was killed and started again.
TEST(ConfigMenuScenarioTest, MusicSwitchedOffStaysOffAfterARelaunch) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    auto out = run.script(
        "advance 1\ndump\npress ConfigButton\ndump\ndialog \"BGM OFF\"\ndump\nprefs "
        "setting_mute_bgm_key\nlog\n"
        "advance 1\npress ConfigButton\ndump\ndialog CANCEL\nadvance 1\ndump\nrelaunch\nadvance 1\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // In order: dumps at 0 to 2, the stored preference at 3, the log at 4, then dumps at 5 to 7,
    // the last one after the relaunch. The advance, press and dialog commands print nothing when
    // they succeed.
    ASSERT_EQ(out.lines.size(), 8u);
    EXPECT_EQ(out.lines[0]["bgm"]["muted"], false);
    EXPECT_EQ(out.lines[1]["state"], 1);
    // The button names what a press will do, so it reads BGM OFF while the music is on and BGM ON
    // once it is muted.
    EXPECT_EQ(out.lines[1]["dialog"]["buttons"][2], "BGM OFF");
    EXPECT_EQ(out.lines[2]["bgm"]["muted"], true);
    EXPECT_EQ(out.lines[2]["state"], 0);
    EXPECT_EQ(out.lines[3]["int"], 1);
    EXPECT_TRUE(has(out.lines[4]["log"], "[INFO] setIsMuteBgm:True"));
    EXPECT_TRUE(has(out.lines[4]["log"], "[INFO] _load:True"));
    EXPECT_EQ(out.lines[5]["dialog"]["buttons"][2], "BGM ON");
    EXPECT_EQ(out.lines[6]["state"], 0) << "cancel";
    EXPECT_EQ(out.lines[6]["ads"]["interstitials"], 0) << "asked for, but ads are hidden";
    // Nothing switched the music off in this launch, so the value must come from the stored
    // preference.
    EXPECT_EQ(out.lines[7]["bgm"]["muted"], true);
    EXPECT_EQ(out.lines[7]["se_muted"], false);
}

TEST(ConfigMenuScenarioTest, StartingOverKeepsTheAnimalUnlessTheAnswerIsOk) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    // Renaming first makes the two outcomes differ: Nemo after CANCEL shows that the animal was
    // kept, Momo after OK that a new one with the default name took its place.
    auto out = run.script(
        "advance 1\npress ConfigButton\ndialog \"Change name\"\ntype Nemo\npress ok\nadvance 1\n"
        "press ConfigButton\ndialog \"Start over\"\ndump\nadvance 0.5\ndump\ndialog CANCEL\nadvance 1\ndump\n"
        "press ConfigButton\ndialog \"Start over\"\nadvance 0.5\ndialog OK\nadvance 1\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 4u);
    EXPECT_EQ(out.lines[0]["state"], 1);
    EXPECT_EQ(out.lines[1]["dialog"]["message"], "Say goodbye to Nemo\nand welcome a new friend?");
    EXPECT_EQ(out.lines[2]["grow"]["name"], "Nemo");
    EXPECT_EQ(out.lines[2]["state"], 0);
    EXPECT_EQ(out.lines[3]["grow"]["name"], "Momo");
    EXPECT_EQ(out.lines[3]["labels"]["NameText"], "Momo (50.0mm)");
    EXPECT_EQ(out.lines[3]["state"], 0);
}

TEST(ConfigMenuScenarioTest, QuitAsksFirstWithThePlayStateWaiting) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    auto out =
        run.script("advance 1\npress ConfigButton\ndialog \"Quit game\"\nadvance 0.5\ndump\ndialog OK\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // One dump, then the quit line that the driver prints when OK ends the game.
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[0]["state"], 1);
    EXPECT_EQ(out.lines[0]["dialog"]["buttons"], (json{"OK", "CANCEL"}));
    EXPECT_EQ(out.lines[1], (json{{"quit", true}}));
}

// A desktop set to French, without --lang: the page in French, the game in English.
TEST(ConfigMenuScenarioTest, AFrenchDeviceReadsThePrivacyPolicyInFrench) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    run.setCommandPrefix("LANG=fr_FR.UTF-8 LANGUAGE=fr_FR ");
    auto out = run.script(
        "advance 1\npress ConfigButton\ndialog \"Privacy Policy\"\nadvance 0.5\ndump\ndialog OK\ndump\n",
        "--now 2026-01-01T00:00:00Z --tz-offset 0");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 2u);
    const std::string url = "https://marlo.example/privacy/policy.php?lang=French";
    EXPECT_EQ(out.lines[0]["dialog"]["title"], "Do you want read Privacy Policy?");
    EXPECT_EQ(out.lines[0]["dialog"]["message"], "Open : " + url);
    // Unlike the menu and the quit question, this dialog leaves the state at 0 while it is open.
    EXPECT_EQ(out.lines[0]["state"], 0);
    // The address opened is the one shown in the message, and it is opened once.
    EXPECT_EQ(out.lines[1]["opened_urls"], json{url});
}

// The naming panel through the driver, in Japanese: typed, pasted, cancelled, left blank.
TEST(ConfigMenuScenarioTest, NamingKeepsOneLineAndNeverAnEmptyName) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    // Once the menu of the round before has closed.
    const std::string open = "advance 0.5\npress ConfigButton\ndialog 名前をかえる\n";
    // The doubled backslashes leave the escapes for the driver to turn into line breaks, and both
    // breaks are gone from the expected name. The three rounds share one run, so the cancelled and
    // the blank one start from the name set in the first.
    auto out = run.script(
        "advance 1\n" + open + "type \"\"\npaste \"な\\nみ\\r\"\nadvance 0.1\npress ok\nadvance 0.6\ndump\n" +
            open + "type ドリー\npress cancel\ndump\n" + open + "type \"  \"\npress ok\nadvance 0.6\ndump\n",
        "--now 2026-01-01T00:00:00Z --tz-offset 0 --lang ja");
    ASSERT_EQ(out.status, 0) << out.lines.back();
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[0]["grow"]["name"], "なみ");
    EXPECT_EQ(out.lines[0]["labels"]["NameText"], "なみ (50.0mm)");
    EXPECT_EQ(out.lines[0]["state"], 0);
    EXPECT_EQ(out.lines[1]["grow"]["name"], "なみ") << "cancelled";
    EXPECT_EQ(out.lines[1]["state"], 0);
    EXPECT_EQ(out.lines[2]["grow"]["name"], "なみ") << "a blank name keeps the old one";
    EXPECT_EQ(out.lines[2]["labels"]["NameText"], "なみ (50.0mm)");
}

TEST(ConfigMenuScenarioTest, ASupplyCodePaysOnceAndLettersAreJustAName) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    const std::string rename = "press ConfigButton\ndialog \"Change name\"\n";
    // The first entry pays 50 points on top of the starting 10; the same code again leaves the
    // total at 60. The code also becomes the animal's name, just as #abc does without paying.
    auto out = run.script("advance 1\n" + rename + "type \"#20260101\"\npress ok\nadvance 1\ndump\n" +
                          rename + "type \"#20260101\"\npress ok\nadvance 1\ndump\nlog\n" + rename +
                          "type \"#abc\"\npress ok\nlog\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 5u);
    EXPECT_EQ(out.lines[0]["point"], 60);
    EXPECT_EQ(out.lines[0]["grow"]["name"], "#20260101");
    EXPECT_EQ(out.lines[0]["tickers"][0]["text"], "You got 50 pt!");
    EXPECT_EQ(out.lines[1]["point"], 60);
    EXPECT_TRUE(has(out.lines[2]["log"], "[INFO] すでに補填済みのコードです。"));
    EXPECT_TRUE(has(out.lines[3]["log"], "[INFO] #abcは、ただの名前"));
    EXPECT_EQ(out.lines[4]["point"], 60);
    // The name has changed as soon as ok is pressed, with no advance before this dump.
    EXPECT_EQ(out.lines[4]["grow"]["name"], "#abc");
}

}  // namespace
