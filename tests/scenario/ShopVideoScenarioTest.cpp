// The shop's video button through the driver, with the house video network.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

using marlo::test::DriverRun;

// Ten videos watched to the end pay ten times, 2 to 5 points each with a message saying how
// many; a video closed early pays nothing and shows nothing.
TEST(ShopVideoScenarioTest, TheShopsVideoButtonPaysForEveryWatchedVideo) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    std::ofstream(run.dataDir() / "config.json") << R"({"house_video_seconds": 1})";
    std::string script = "advance 1.5\npress LayoutButton\nadvance 1\npress ShopButton\nadvance 1\ndump\n";
    const int videos = 10;
    for (int i = 0; i < videos; ++i)
        script += "press MovieButton\nadvance 1.3\ndump\ndialog OK\nadvance 0.5\n";
    script += "press MovieButton\nadvance 0.5\npress AdCloseButton\nadvance 0.5\ndump\n";
    auto out = run.script(script);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), videos + 2u);
    ASSERT_EQ(out.lines[0]["shop"]["menu_open"], true);
    int point = out.lines[0]["point"];
    for (int i = 1; i <= videos; ++i) {
        SCOPED_TRACE(i);
        const auto& paid = out.lines[i];
        int gain = paid["point"].get<int>() - point;
        EXPECT_GE(gain, 2);
        EXPECT_LE(gain, 5);
        EXPECT_EQ(paid["dialog"]["title"], "Thanks for watching!");
        EXPECT_EQ(paid["dialog"]["message"], "You got " + std::to_string(gain) + " pt!");
        EXPECT_EQ(paid["ads"]["videos"], i);
        point = paid["point"];
    }
    const auto& closed = out.lines.back();
    EXPECT_EQ(closed["point"], point);
    EXPECT_TRUE(closed["dialog"].is_null());
    EXPECT_EQ(closed["ads"]["videos"], videos + 1);
}

}  // namespace
