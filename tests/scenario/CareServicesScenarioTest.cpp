/*
 * Plays the game through scripts and checks the care and service features around it: cleaning the
 * water, reward videos and analytics posts. A test first prepares the run's saved rows and
 * config.json where it needs them, then hands over a script that starts the game. The dump and log
 * commands answer with one JSON line apiece, so out.lines is indexed in the order of those
 * commands. The exit status is checked before the values are, because a failed step ends the run
 * with a status other than zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "support/DriverRun.h"
#include "support/LocalHttpServer.h"
#include "support/TutorialsShown.h"

namespace {

using marlo::test::DriverRun;

bool hasLine(const nlohmann::json& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST(CareServicesScenarioTest, KeyCCleansTheWaterOncePerSequence) {
    DriverRun run;
    // The second key press comes one second into the first cleaning, and the first two dumps
    // enclose it. The third dump, at 2.1 seconds, sees the sequence finished.
    auto out =
        run.script("advance 1\ndump\nkey c\nadvance 1\nkey c\ndump\nadvance 1.1\ndump\nadvance 1\nlog\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const auto &before = out.lines[0], during = out.lines[1], after = out.lines[2];
    // The tank must start dirty, or the checks for a colour change and a reward would have nothing
    // to show.
    ASSERT_LT(before["grow"]["cleaness"].get<float>(), 99);
    // Cleanness 0 to 100 maps to a channel of 0.25 to 1: at 80 it is 0.8 x 0.75 + 0.25 = 0.85.
    EXPECT_NEAR(before["water"][0].get<float>(), before["grow"]["cleaness"].get<float>() / 100 * 0.75 + 0.25,
                1e-4);
    EXPECT_NEAR(during["water"][0].get<float>(), before["water"][0].get<float>(), 1e-4)
        << "still dirty one second in";
    EXPECT_EQ(after["water"], (nlohmann::json{1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(after["point"].get<int>(), before["point"].get<int>() + 2) << "one dirty tank, one reward";
    // Sounds from both dumps are pooled, so it does not matter on which side of the middle dump
    // one was played.
    std::set<std::string> sounds;
    for (const auto* line : {&during, &after})
        for (const auto& s : (*line)["sounds"])
            sounds.insert(s.get<std::string>());
    EXPECT_TRUE(sounds.count("faucet02") && sounds.count("button82"));
}

// The video button's offer on the house network: watched to the end it pays 50 points once a
// day; closed early it pays nothing and stays on offer.
TEST(CareServicesScenarioTest, AHouseVideoIsWatchedOrClosedAndTheCallerIsTold) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    // Two seconds keeps the steps short: the dump after 1.9 seconds is still unpaid, and the one
    // after 2.1 is paid. The file has to exist before the script starts the game.
    std::ofstream(run.dataDir() / "config.json") << R"({"house_video_seconds": 2})";
    auto out = run.script(
        "advance 1.1\npress ADButton\ndialog OK\nadvance 1.9\ndump\nadvance 0.2\ndump\n"
        "dialog OK\nadvance 1\ndump\nclock 86400\nadvance 1\n"
        "press ADButton\ndialog OK\nadvance 0.5\npress AdCloseButton\nadvance 0.5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 4u);
    EXPECT_EQ(out.lines[0]["point"], 10) << "not before its length";
    EXPECT_EQ(out.lines[1]["point"], 60);
    EXPECT_EQ(out.lines[1]["dialog"]["title"], "You got 50 pt!");
    EXPECT_EQ(out.lines[1]["dialog"]["message"], "The next video will be ready in 24 hours.");
    // This dump follows the OK that dismisses the reward dialog. The script then moves the clock
    // on 86400 seconds, which brings the button back for the second video.
    EXPECT_FALSE(hasLine(out.lines[2]["buttons"], "ADButton")) << "gone until a day has passed";
    // The second video is closed after 0.5 of its 2 seconds, so the balance stays at the first
    // reward's 60.
    EXPECT_EQ(out.lines[3]["point"], 60) << "closed early";
    EXPECT_TRUE(out.lines[3]["dialog"].is_null());
    EXPECT_TRUE(hasLine(out.lines[3]["buttons"], "ADButton")) << "still on offer";
    // The count includes the video that was closed early.
    EXPECT_EQ(out.lines[3]["ads"]["videos"], 2);
    EXPECT_EQ(out.lines[3]["ads"]["hidden"], true);
}

TEST(CareServicesScenarioTest, WithHouseVideosOffEveryVideoAnswersNoAtOnce) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    std::ofstream(run.dataDir() / "config.json") << R"({"house_video": false})";
    // The last step is meant to fail: with no video card there is no AdCloseButton to press, hence
    // status 1 and a second output line after the dump.
    auto out = run.script("advance 1.1\npress ADButton\ndialog OK\nadvance 0.5\ndump\npress AdCloseButton\n");
    EXPECT_EQ(out.status, 1) << "no card, no close button";
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[0]["point"], 10);
    // The expected text has a no-break space before the dash; an ordinary space would not match.
    EXPECT_EQ(out.lines[0]["dialog"]["message"], "No video right now\u00A0— try again later.")
        << "told, not left guessing";
    EXPECT_EQ(out.lines[0]["ads"]["videos"], 0);
}

TEST(CareServicesScenarioTest, ABootPostsItsEventToTheConfiguredCollector) {
    // The collector must be listening first, because its address goes into the config the game
    // starts with.
    marlo::test::LocalHttpServer collector;
    DriverRun run;
    std::ofstream(run.dataDir() / "config.json") << nlohmann::json{
        {"analytics_tracking_id", "UA-7-1"},
        {"analytics_collector_url",
         collector.url("/collect")}}.dump();
    auto out = run.script("advance 20\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // The main screen reports the balance the wallet posts at the scene start, the first-launch
    // tutorial reports itself from "onBoot", then the boot.
    EXPECT_EQ(out.lines[0]["analytics"],
              (nlohmann::json::array({{{"event", "EVENT_CHANGE_POINT"}, {"value", 10}, {"label", "label"}},
                                      {{"event", "tuto_first_boot"}, {"value", 1}, {"label", "label"}},
                                      {{"event", "EVENT_BOOT"}, {"value", 1}, {"label", "label"}}})));
    // A set ignores order and repeats: what counts is that a session start, the boot event and a
    // session end all arrived. The posts are read after the script has returned, so those sent
    // while the game was closing are included.
    std::set<std::string> kinds;
    for (const auto& r : collector.received()) {
        EXPECT_NE(r.body.find("tid=UA-7-1"), std::string::npos);
        if (r.body.find("sc=start") != std::string::npos) kinds.insert("start");
        if (r.body.find("ec=EVENT_BOOT") != std::string::npos) kinds.insert("boot");
        if (r.body.find("sc=end") != std::string::npos) kinds.insert("end");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"start", "boot", "end"}));
}

TEST(CareServicesScenarioTest, TheShippedSettingsPostNothing) {
    // No config.json is written here, so the game runs on its built-in settings.
    DriverRun run;
    auto out = run.script("advance 2\ndump\nlog\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // Events are recorded in the dump whether or not a collector is configured, so three are
    // listed here too.
    EXPECT_EQ(out.lines[0]["analytics"].size(), 3u)
        << "the balance, the first-launch tutorial and the boot are reported at the facade";
    for (const auto& line : out.lines[1]["log"])
        EXPECT_EQ(line.get<std::string>().find("WWW Error"), std::string::npos);
}

}  // namespace
