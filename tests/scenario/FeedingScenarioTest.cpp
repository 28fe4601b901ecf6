#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/DriverRun.h"

namespace {

using marlo::test::DriverRun;

TEST(FeedingScenarioTest, DroppedFoodIsChasedAndEaten) {
    DriverRun run;
    std::string script = "dump\nkey f\ndump\n";
    for (int i = 0; i < 60; ++i)
        script += "advance 0.5\ndump\n";
    auto out = run.script(script);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    float before = out.lines[0]["grow"]["fullness"];
    ASSERT_EQ(out.lines[1]["food"].size(), 1u);
    std::set<std::string> states;
    for (const auto& line : out.lines)
        states.insert(line["animal"]["state"].get<std::string>());
    const auto& last = out.lines.back();
    EXPECT_TRUE(last["food"].empty());
    float gained = last["grow"]["fullness"].get<float>() - before;
    EXPECT_GE(gained, 9.9f);
    EXPECT_LE(gained, 15.1f);
    EXPECT_TRUE(states.count("Eat"));
    EXPECT_TRUE(states.count("IdleForward"));
    EXPECT_TRUE(states.count("ChangeLayer"));
}

TEST(FeedingScenarioTest, TapsOnWaterAndOnTheAnimal) {
    DriverRun run;
    // The first-launch tutorial's two dialogs, answered first: a window on screen takes the taps.
    auto out = run.script(
        "advance 1.6\ndialog OK\nadvance 0.3\ndialog OK\nadvance 0.3\n"
        "tap 1.5 -2\ndump\nadvance 1\ntapobj Animal\nframes 4\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines[0]["animal"]["state"], "Follow");
    // A tap on the water rings one of the six notes.
    ASSERT_EQ(out.lines[0]["sounds"].size(), 1u);
    EXPECT_NE(std::string("C E F G B C+").find(out.lines[0]["sounds"][0].get<std::string>()),
              std::string::npos);
    // A tap on the animal makes it react (silently) and then wander again.
    std::string reacted = out.lines[1]["animal"]["state"];
    EXPECT_TRUE(reacted == "Reaction" || reacted == "Normal") << reacted;
}

}  // namespace
