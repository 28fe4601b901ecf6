/*
 * Starts the game at a fixed time, moves the clock forward between launches and compares the dumps
 * taken before and after. The animal's values have to follow from what was saved and the new time,
 * since a relaunch begins a fresh boot. The second test goes on to the dialog that the back key
 * opens.
 */
#include <gtest/gtest.h>

#include <regex>

#include "support/DriverRun.h"

namespace {

using marlo::test::DriverRun;

TEST(BootScenarioTest, AnimalIsWorkedOutFromSavedMomentsAcrossRelaunches) {
    DriverRun run;
    auto out = run.script("dump\nclock 172800\nrelaunch\ndump\n", "--now 2026-01-01T00:00:00Z --lang en");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const auto& fresh = out.lines[0]["grow"];
    EXPECT_EQ(fresh["name"], "Momo");
    EXPECT_EQ(fresh["days"], 1);
    EXPECT_FLOAT_EQ(fresh["size"].get<float>(), 50);
    EXPECT_FLOAT_EQ(fresh["fullness"].get<float>(), 70);
    EXPECT_FLOAT_EQ(fresh["cleaness"].get<float>(), 70);
    const auto& later = out.lines[1]["grow"];
    // 172800 seconds are two days: fullness falls 70 - 50 = 20, cleaness 70 - 25 = 45, days counts
    // 1 + 2 = 3 and size grows 5 a day, 50 + 10 = 60.
    EXPECT_NEAR(later["fullness"].get<float>(), 20, 0.01);
    EXPECT_NEAR(later["cleaness"].get<float>(), 45, 0.01);
    EXPECT_EQ(later["days"], 3);
    EXPECT_NEAR(later["size"].get<float>(), 60, 0.01);
}

TEST(BootScenarioTest, SizeTickerOnALaterLaunchAndTheQuitDialog) {
    DriverRun run;
    auto out = run.script(
        "advance 1\ndump\nclock 86400\nrelaunch\nadvance 1\ndump\nkey back\ndump\nkey back\ndump\n"
        "dialog CANCEL\nadvance 1\ndump\n",
        "--now 2026-01-01T00:00:00Z --lang en");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_TRUE(out.lines[0]["tickers"].empty());
    ASSERT_EQ(out.lines[1]["tickers"].size(), 1u);
    std::string text = out.lines[1]["tickers"][0]["text"];
    // The gain as the float's own text (about 5) followed by the size unit.
    EXPECT_TRUE(std::regex_search(text, std::regex("\\b(5|4\\.99\\d*|5\\.0\\d*)mm"))) << text;
    const auto& quit = out.lines[2]["dialog"];
    ASSERT_TRUE(quit.is_object());
    EXPECT_EQ(quit["buttons"], (nlohmann::json{"OK", "CANCEL"}));
    EXPECT_EQ(quit["cancel_index"], 1);
    // State is 1 while the dialog is open and returns to 0 once CANCEL has closed it.
    EXPECT_EQ(out.lines[2]["state"], 1);
    // Held again while the dialog is open: still one dialog, nothing waiting.
    EXPECT_EQ(out.lines[3]["dialogs_waiting"], 0);
    EXPECT_TRUE(out.lines[4]["dialog"].is_null());
    EXPECT_EQ(out.lines[4]["state"], 0);
}

}  // namespace
