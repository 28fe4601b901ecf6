/*
 * Runs the game from scripts and checks the first-launch tutorial, the dialogs for the first full
 * belly, cleaning and layout visit, and the notice fetched on later launches. A script advances
 * game time, presses keys and answers dialogs. Its dump and prefs commands each add one JSON value
 * to out.lines, so the indexes in the checks follow the order of those commands. Adding or
 * removing a dump in a script therefore shifts the later indexes. A run that needs a notice server
 * must have its config.json written before the script starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/DriverRun.h"
#include "support/LocalHttpServer.h"

namespace {

using marlo::test::DriverRun;
using nlohmann::json;

// The clock, time zone and language are pinned, so the checks can compare whole English messages
// literally.
const std::string EN = "--now 2026-01-01T00:00:00Z --tz-offset 0 --lang en";
// The first launch's two dialogs, answered.
const std::string WELCOMED = "advance 1.6\ndialog OK\nadvance 0.3\ndialog OK\nadvance 0.3\n";

// Builds the full JSON of a dialog with a single OK button, where -1 stands in cancel_index
// because no button cancels. It is compared as a whole object, so an extra or missing key in the
// dump fails the check too.
json window(const std::string& title, const std::string& message) {
    return {{"title", title}, {"message", message}, {"buttons", {"OK"}}, {"cancel_index", -1}};
}

// The dumps at 1.45 s and 1.55 s straddle the 1.5 s mark: the first must show no dialog, the
// second the welcome.
TEST(TutorialScenarioTest, AFreshStartWelcomesTheAnimalOneAndAHalfSecondsIn) {
    struct Case {
        const char* lang;
        json first, followUp;
    } cases[] = {
        {"en", window("Welcome!", "Say hello to Momo!\nFrom today you two are friends."),
         window("Welcome!", "Tap the food button to drop a snack.\nGive it a try!")},
        {"ja", window("ようこそ！", "この子の名前はもも。\n今日からいっしょにくらそうね！"),
         window("ようこそ！", "ごはんボタンをおすとごはんが落ちてくるよ。\nさっそくあげてみよう！")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        marlo::test::LocalHttpServer notices;
        DriverRun run;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the script reads it.
        std::ofstream(run.dataDir() / "config.json") << json{{"notice_server", notices.url("/")}}.dump();
        auto out = run.script(
            "advance 1.45\ndump\nadvance 0.1\ndump\ndialog OK\nadvance 0.3\ndump\ndialog OK\n"
            "advance 0.3\ndump\n",
            std::string("--now 2026-01-01T00:00:00Z --tz-offset 0 --lang ") + c.lang);
        ASSERT_EQ(out.status, 0) << out.stderrText;
        EXPECT_EQ(out.lines[0]["dialog"], nullptr);
        EXPECT_EQ(out.lines[0]["state"], 0) << "the boot frees play at once";
        EXPECT_EQ(out.lines[1]["dialog"], c.first);
        EXPECT_EQ(out.lines[2]["dialog"], c.followUp);
        EXPECT_EQ(out.lines[2]["state"], 0);
        EXPECT_EQ(out.lines[3]["dialog"], nullptr);
        // The config does point at this server, so a count of zero shows that the first launch
        // sends no request at all.
        EXPECT_EQ(notices.receivedCount(), 0u) << "no notice on the very first launch";
    }
}

// Three meals fill the belly; the full belly's point comes with it, and both explain themselves.
TEST(TutorialScenarioTest, AFullBellyThenItsPointEachExplainedOnce) {
    DriverRun run;
    // Five dumps, each but the last followed by an OK, so out.lines[n] shows the state after n of
    // the tutorial dialogs have been answered. The 30 s after the third meal give the belly time
    // to fill.
    auto out = run.script(WELCOMED +
                              "key f\nadvance 0.4\nkey f\nadvance 0.4\nkey f\nadvance 30\ndump\n"
                              "dialog OK\nadvance 0.3\ndump\ndialog OK\nadvance 0.3\ndump\n"
                              "dialog OK\nadvance 0.3\ndump\ndialog OK\nadvance 0.3\ndump\n",
                          EN);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // Operator[] on a const json does not add missing keys, so a key read through this reference
    // has to exist in the dump.
    const json& full = out.lines[0];
    ASSERT_GT(full["grow"]["fullness"].get<float>(), 99);
    EXPECT_EQ(full["dialog"],
              window("All full!", "Momo is happy and full.\nIt will get hungry again as time goes by."));
    // Three more dialogs follow this one, but only one is counted here. The full belly's second
    // dialog is not in the count, and still it comes before the waiting points dialog.
    EXPECT_EQ(full["dialogs_waiting"], 1) << "the points tutorial waits its turn";
    EXPECT_EQ(full["reminders"], json::array());
    EXPECT_EQ(out.lines[1]["dialog"]["message"],
              "We'll send you a reminder\nwhen it's hungry or the water needs a clean.");
    EXPECT_EQ(out.lines[1]["dialog"]["title"], nullptr);
    EXPECT_EQ(out.lines[2]["dialog"]["title"], "You got points!");
    EXPECT_EQ(out.lines[2]["reminders"].size(), 3u)
        << "answering the full belly's last dialog schedules them";
    EXPECT_EQ(out.lines[3]["dialog"]["message"],
              "Trade points for decorations in the shop.\nMake the tank lovely!");
    EXPECT_EQ(out.lines[4]["dialog"], nullptr);
    EXPECT_EQ(out.lines[4]["dialogs_waiting"], 0);
}

TEST(TutorialScenarioTest, TheFirstCleaningAndTheFirstLayoutVisitExplainThemselves) {
    DriverRun run;
    auto out =
        run.script(WELCOMED +
                       "key c\nadvance 3.2\ndump\ndialog OK\nadvance 0.3\ndump\ndialog OK\nadvance 0.3\n"
                       "dialog OK\nadvance 0.3\nkey l\nadvance 0.6\ndump\nprefs tuto_first_layout_mode\n",
                   EN);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines[0]["dialog"]["title"], "Squeaky clean!");
    // Unlike after feeding, nothing is queued yet at this moment; the points dialog turns up only
    // once this one is answered.
    EXPECT_EQ(out.lines[0]["dialogs_waiting"], 0) << "the points it gave are explained after it";
    EXPECT_EQ(out.lines[1]["dialog"]["title"], "You got points!");
    EXPECT_EQ(out.lines[2]["layout_state"], 1);
    EXPECT_EQ(out.lines[2]["dialog"],
              json({{"title", "Decorating"},
                    {"message", "Get decorations in the shop\nand place them in the tank!"},
                    {"buttons", {"OK"}},
                    {"cancel_index", -1}}));
    // The layout dialog is still open when the preference is read, so the flag is set on showing
    // it, not on answering it.
    EXPECT_EQ(out.lines[3]["int"], 1);
}

TEST(TutorialScenarioTest, TheSecondLaunchShowsTheMakersNoticeAndStoreOpensItsLink) {
    marlo::test::LocalHttpServer notices;
    // The reply must be in place before the run. The texts sit under "en" to match the language in
    // EN, and show_count 1 is what keeps the notice away on the third launch.
    notices.reply(200, json{{"id", "spring"},
                            {"url", "https://marlo.example/spring"},
                            {"show_count", 1},
                            {"en", {{"title", "Spring shells"}, {"message", "New shells in the shop!"}}}}
                           .dump());
    DriverRun run;
    std::ofstream(run.dataDir() / "config.json") << json{{"notice_server", notices.url("/")}}.dump();
    auto out = run.script(WELCOMED +
                              "relaunch\nadvance 5\ndump\ndialog Store\nadvance 0.3\ndump\nrelaunch\n"
                              "advance 5\ndump\n",
                          EN);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // Here cancel_index is 1, the position of "Cancel" in the buttons array.
    EXPECT_EQ(out.lines[0]["dialog"], json({{"title", "Spring shells"},
                                            {"message", "New shells in the shop!"},
                                            {"buttons", {"Store", "Cancel"}},
                                            {"cancel_index", 1}}));
    EXPECT_EQ(out.lines[1]["opened_urls"], json::array({"https://marlo.example/spring"}));
    EXPECT_EQ(out.lines[2]["dialog"], nullptr) << "shown once, as the notice allows";
    // Three launches make two requests: the first launch asks for nothing and each relaunch asks
    // once. The limit on showing thus holds across a relaunch, although the notice was asked for
    // again. It is an ASSERT because the next line indexes the list.
    ASSERT_EQ(notices.receivedCount(), 2u);
    EXPECT_EQ(notices.received()[0].path, "/json/marlo.json");
}

}  // namespace
