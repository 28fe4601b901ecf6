/*
 * Runs short command scripts through DriverRun and checks the driver's own contract: its exit
 * status, the JSON lines it prints and the frame count of a boot. Commands such as dump, prefs,
 * log and screenshot print one line while advance, key and clock print none, so an index into
 * out.lines counts printing commands, not script lines. Each script gets a DriverRun of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

using marlo::test::DriverRun;

TEST(DriverTest, ScriptRunsEndToEnd) {
    DriverRun run;
    auto out = run.script("advance 1\ndump\nprefs nothing_here\nlog\nscreenshot " + run.file("a.png") + "\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 4u);
    EXPECT_NEAR(out.lines[0]["time"].get<double>(), 1.0, 0.05);
    // The boot itself runs one frame and a second of play adds 60, so 1 + 60 = 61.
    EXPECT_EQ(out.lines[0]["frame"], 61);
    // The first start's music item plays; no effect has sounded yet.
    EXPECT_EQ(out.lines[0]["bgm"], (nlohmann::json{{"track", "bgm_lagoon"}, {"muted", false}}));
    EXPECT_EQ(out.lines[0]["se_muted"], false);
    EXPECT_EQ(out.lines[0]["sounds"], nlohmann::json::array());
    EXPECT_EQ(out.lines[1]["has"], false);
    EXPECT_TRUE(out.lines[2]["log"].is_array());
    EXPECT_EQ(out.lines[3]["screenshot"], run.file("a.png"));
    EXPECT_GT(std::filesystem::file_size(run.file("a.png")), 1000u);
}

TEST(DriverTest, ExitStatusTellsFailureFromBadUsage) {
    struct Case {
        std::string script;
        // 2 means the script is malformed (an unknown command, a bad number); 1 means a
        // well-formed command could not be carried out.
        int status;
        int line;
    } cases[] = {
        {"dump\nfly away\n", 2, 2},
        {"advance x\n", 2, 1},
        {"# comment\n\ntapobj Nobody\ndump\n", 1, 3},
        {"press NoSuchButton\n", 1, 1},
    };
    for (const auto& c : cases) {
        DriverRun run;
        auto out = run.script(c.script);
        EXPECT_EQ(out.status, c.status) << c.script;
        ASSERT_FALSE(out.lines.empty()) << c.script;
        EXPECT_TRUE(out.lines.back().contains("error")) << c.script;
        EXPECT_EQ(out.lines.back()["line"], c.line) << c.script;
    }
}

// What the driver does once the game quits, once a dialog has its answer, and with more effects
// between two dumps than a short record would keep.
TEST(DriverTest, QuitClosingDialogAndEverySound) {
    std::string feeds;
    for (int i = 0; i < 300; ++i)
        feeds += "key f\n";
    struct Case {
        const char* what;
        std::string script;
        int status;
        std::function<void(const std::vector<nlohmann::json>&)> check;
    } cases[] = {
        {"the quit dialog's OK ends the script", "key back\ndialog OK\ndump\ntapobj Nobody\n", 0,
         [](const auto& lines) {
             // Neither the dump nor the tapobj, which would end with status 1, runs after the
             // quit.
             EXPECT_EQ(lines, (std::vector<nlohmann::json>{{{"quit", true}}}));
         }},
        {"a closing window takes no answer", "key back\ndialog CANCEL\ndialog OK\ndump\n", 1,
         [](const auto& lines) {
             EXPECT_EQ(lines,
                       (std::vector<nlohmann::json>{{{"error", "no button labelled OK"}, {"line", 3}}}));
         }},
        {"every effect since the last dump", "dump\n" + feeds + "dump\n", 0,
         [](const auto& lines) {
             // A failed ASSERT leaves only this lambda, which is enough to keep lines[1] from
             // being read when it is missing.
             ASSERT_EQ(lines.size(), 2u);
             EXPECT_TRUE(lines[0]["sounds"].empty());
             const auto& sounds = lines[1]["sounds"];
             EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "DROP_Designed_mono"), 300);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DriverRun run;
        // No welcome comes to cover the buttons that the keys press.
        run.presetPrefs(marlo::test::tutorialsShownRows());
        auto out = run.script(c.script);
        EXPECT_EQ(out.status, c.status) << out.stderrText;
        c.check(out.lines);
    }
}

TEST(DriverTest, ClockAndRelaunchKeepGameTimePerBoot) {
    DriverRun run;
    auto out = run.script("advance 2\nclock 3600\nrelaunch\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // Two seconds of play had already passed 120 frames; the relaunch starts again at its own
    // first frame.
    EXPECT_EQ(out.lines[0]["frame"], 1);
}

}  // namespace
