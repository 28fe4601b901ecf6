/*
 * Runs scripted play through the driver and checks when the game schedules, cancels, moves and
 * fires its reminders. Each test starts its own DriverRun, hands over commands separated by
 * newlines, and reads the JSON lines that dump and log print, in script order. Log text is taken
 * from stderr or the log command. The clock command moves game time without waiting, so reminders
 * days ahead are tested at once.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>
#include <string>

#include "support/DriverRun.h"

namespace {

using marlo::test::DriverRun;
using nlohmann::json;

// A fixed start at midnight, with no zone offset, lets minutes be read as clock times: 1152 is
// 19:12 the same day.
const std::string EN = "--now 2026-01-01T00:00:00Z --tz-offset 0 --lang en";

json reminder(const std::string& title, const std::string& body, double minutes) {
    return {{"title", title}, {"body", body}, {"fire_in_minutes", minutes}};
}

TEST(RemindersScenarioTest, APauseListsTheRemindersAndComingBackCancelsThem) {
    DriverRun run;
    auto out = run.script("dump\npause\ndump\nresume\ndump\npause\nclock 60\ndump\n", EN);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines[0]["reminders"], json::array());
    EXPECT_EQ(
        out.lines[1]["reminders"],
        json::array(
            {reminder("Momo is calling you", "Momo is getting a little hungry. Snack time!", 1152),
             reminder("Momo is super hungry!", "Momo's tummy is rumbling! Please come feed Momo soon.", 3456),
             reminder("Momo's water is getting cloudy",
                      "The tank needs a clean. Momo would love fresh water!", 5760)}));
    EXPECT_EQ(out.lines[2]["reminders"], json::array());
    ASSERT_EQ(out.lines[3]["reminders"].size(), 3u);
    EXPECT_EQ(out.lines[3]["reminders"][0]["fire_in_minutes"], 1151) << "a minute later, a minute closer";
}

TEST(RemindersScenarioTest, QuietHoursMoveANightReminderToTheirEnd) {
    DriverRun run;
    std::ofstream(run.dataDir() / "config.json") << R"({"reminder_quiet_hours": "22:00-08:00"})";
    auto out = run.script("pause\ndump\n", EN);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const json& reminders = out.lines[0]["reminders"];
    // Must stop the test on a wrong count, since indexing a const json array past its end is
    // undefined.
    ASSERT_EQ(reminders.size(), 3u);
    // 19:12 and 09:36 stay; midnight of the fifth day (and the boot frame's sixtieth of a second)
    // waits until 08:00 sharp.
    EXPECT_EQ(reminders[0]["fire_in_minutes"], 1152);
    EXPECT_EQ(reminders[1]["fire_in_minutes"], 3456);
    // Midnight is 5760 minutes away and 08:00 another 480, so 6240. The time already played, 1/60
    // s or 1/3600 minute, comes off because the target is a fixed clock time.
    EXPECT_NEAR(reminders[2]["fire_in_minutes"].get<double>(), 6240 - 1.0 / 3600, 1e-6);
}

// Quitting is leaving the game: the pause handler runs first, so the reminders are scheduled.
TEST(RemindersScenarioTest, QuittingTheGameSchedulesTheReminders) {
    DriverRun run;
    auto out = run.script("key back\ndialog OK\nadvance 1\n", EN);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines.back(), json({{"quit", true}}));
    EXPECT_NE(
        out.stderrText.find("[INFO] LocalNotification_Momo is calling you_Momo is getting a little hungry."),
        std::string::npos)
        << out.stderrText;
}

TEST(RemindersScenarioTest, TheDriverKeepsRemindersInTheGameAndSaysWhenOneIsDue) {
    DriverRun run;
    // 69120 s is 1152 minutes, exactly the first reminder's delay. The single frame after it lets
    // the game notice, and two reminders remain.
    auto out = run.script("pause\nclock 69120\nframes 1\nlog\ndump\n", EN);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    bool shown = false;
    for (const json& line : out.lines[0]["log"])
        shown |= line ==
                 "[INFO] notification due: Momo is calling you: Momo is getting a little hungry. Snack time!";
    EXPECT_TRUE(shown);
    EXPECT_EQ(out.lines[1]["reminders"].size(), 2u);
    EXPECT_EQ(out.stderrText.find("systemd"), std::string::npos)
        << "a headless run leaves the user's session alone";
}

}  // namespace
