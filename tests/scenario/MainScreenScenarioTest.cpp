#include <gtest/gtest.h>

#include <string>

#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

using marlo::test::DriverRun;

// The whole game through the driver: every button of the row takes a press, and the dump shows
// what the player sees. The cleaning's fade covers the row while the water runs.
TEST(MainScreenScenarioTest, EveryButtonTakesAPressAndTheDumpShowsTheScreen) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    auto out = run.script(
        "advance 1\ndump\n"
        "press ConfigButton\ndialog CANCEL\npress PictureButton\nadvance 0.3\n"
        "press ADButton\ndialog CANCEL\npress CleanButton\nadvance 2.1\n"
        "press FoodButton\npress ViewButton\ndump\npress ViewModePanel\n"
        "press LayoutButton\ndump\n",
        "--now 2026-01-01T00:00:00Z --tz-offset 0 --lang ja");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 3u);
    const auto& free = out.lines[0];
    EXPECT_EQ(free["labels"]["NameText"], "もも (50.0mm)");
    EXPECT_EQ(free["labels"]["DaysText"], "1日目");
    EXPECT_EQ(free["labels"]["FullnessText"], "70%");
    EXPECT_EQ(free["labels"]["PointText"], "10pt");
    EXPECT_NEAR(free["sliders"]["fullness"].get<float>(), 0.7f, 1e-4);
    EXPECT_EQ(free["buttons"].size(), 7u);
    const auto& view = out.lines[1];
    EXPECT_EQ(view["state"], 1);
    EXPECT_EQ(view["buttons"], nlohmann::json::array());
    EXPECT_EQ(view["food"].size(), 1u);
    // A press sound each; the clean button's sequence starts the tap running at once, and the
    // water at 70 % pays its point.
    EXPECT_EQ(view["sounds"],
              (nlohmann::json{"DROP_Designed_mono", "DROP_Designed_mono", "DROP_Designed_mono",
                              "DROP_Designed_mono", "faucet02", "button82", "one23", "DROP_Designed_mono",
                              "DROP_Designed_mono"}));
    const auto& layout = out.lines[2];
    EXPECT_EQ(layout["state"], 1);
    EXPECT_EQ(layout["layout_state"], 1);
    EXPECT_EQ(layout["animal"]["active"], false);
}

TEST(MainScreenScenarioTest, AHiddenButtonCannotBePressed) {
    DriverRun run;
    auto out = run.script("press ReviewButton\n");
    // The refusal is written to the output as a JSON line, so it is read like a dump.
    EXPECT_EQ(out.status, 1);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0]["error"], "no active button named ReviewButton");
}

}  // namespace
