#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "support/DriverRun.h"

namespace {

using marlo::test::DriverRun;

TEST(DriverTest, ScriptRunsEndToEnd) {
    DriverRun run;
    auto out = run.script("advance 1\ndump\nprefs nothing_here\nlog\nscreenshot " + run.file("a.png") + "\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 4u);
    EXPECT_NEAR(out.lines[0]["time"].get<double>(), 1.0, 0.05);
    EXPECT_EQ(out.lines[0]["frame"], 61);
    EXPECT_EQ(out.lines[1]["has"], false);
    EXPECT_TRUE(out.lines[2]["log"].is_array());
    EXPECT_EQ(out.lines[3]["screenshot"], run.file("a.png"));
    EXPECT_GT(std::filesystem::file_size(run.file("a.png")), 1000u);
}

TEST(DriverTest, ExitStatusTellsFailureFromBadUsage) {
    struct Case {
        std::string script;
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

TEST(DriverTest, ClockAndRelaunchKeepGameTimePerBoot) {
    DriverRun run;
    auto out = run.script("advance 2\nclock 3600\nrelaunch\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines[0]["frame"], 1);
}

}  // namespace
