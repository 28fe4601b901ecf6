#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/DriverRun.h"

namespace {

using marlo::test::DriverRun;
using nlohmann::json;

// A new player with no mouse, from the first start to a decorated tank that stays after a
// relaunch: every step is a key, each followed by a second of play where something animates.
const char* const FIRST_SESSION = R"(advance 2
key return
advance 1
key return
advance 1
key l
advance 2
key return
advance 1
key tab
key tab
key return
advance 1
key tab
key tab
key tab
key tab
key return
advance 1
key tab
key tab
key tab
key return
advance 1
dump
key return
advance 1
key d
key shift+right
key shift+right
key shift+right
key shift+down
key shift+down
dump
key tab
key return
dump
key back
advance 1
key return
advance 1
key return
advance 1
key back
advance 2
dump
relaunch
advance 2
dump
)";
// welcome, its second page, the layout mode, its explanation; the shop, the rocks, buying the
// first one; the first-item explanation; selecting and moving it; "To front" on its sort panel;
// the panel's done, the two pages of the next explanation, the layout mode's done (it saves); the next start.

json decoration(const json& dump) {
    for (const json& entry : dump["tank"])
        if (entry["type"] == 1) return entry;
    return nullptr;
}

TEST(KeyboardOnlyScenarioTest, AFreshStartReachesASavedDecoratedTankWithKeysAlone) {
    std::istringstream lines(FIRST_SESSION);
    for (std::string line; std::getline(lines, line);)
        ASSERT_TRUE(line.rfind("key ", 0) == 0 || line.rfind("advance ", 0) == 0 || line == "dump" ||
                    line == "relaunch")
            << "not the keyboard's: " << line;

    DriverRun run;
    auto out = run.script(FIRST_SESSION);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 5u) << out.stderrText;
    const json &bought = out.lines[0], &moved = out.lines[1], &sorted = out.lines[2];
    const json &saved = out.lines[3], &again = out.lines[4];

    EXPECT_EQ(bought["point"], 5) << "the rocks cost 5 of the first 10 points";
    ASSERT_FALSE(decoration(bought).is_null());
    EXPECT_EQ(decoration(bought)["master_id"], 111);

    EXPECT_EQ(moved["layout"]["focus"], decoration(moved)["name"]);
    EXPECT_TRUE(moved["layout"]["sort_panel"]);
    EXPECT_NEAR(decoration(moved)["x"].get<double>(), 0.3, 1e-4) << "three steps right of where it came";
    EXPECT_NEAR(decoration(moved)["y"].get<double>(), 1.8, 1e-4) << "two steps down";
    EXPECT_EQ(sorted["sounds"], json::array({"button35"})) << "To front, pressed from the keyboard";

    EXPECT_EQ(saved["layout_state"], 0) << "back in free play";
    EXPECT_TRUE(saved["dialog"].is_null());
    for (const json* d : {&saved, &again}) {
        ASSERT_FALSE(decoration(*d).is_null());
        EXPECT_NEAR(decoration(*d)["x"].get<double>(), 0.3, 1e-4);
        EXPECT_NEAR(decoration(*d)["y"].get<double>(), 1.8, 1e-4);
        EXPECT_TRUE(decoration(*d)["active"]);
    }
    EXPECT_EQ(again["point"], 5);
}

}  // namespace
