// The app in the background: nothing of the game runs, and on return every value is worked out
// again from the saved moments.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

using marlo::test::DriverRun;
using nlohmann::json;

// Two hours: time enough for visitors to cross and a treasure chest to drop, in a game that plays.
TEST(BackgroundScenarioTest, TwoHoursInTheBackgroundMoveNothingButTheClock) {
    struct Case {
        const char* away;
        bool frozen;
    } cases[] = {{"pause\nadvance 7200\n", true}, {"advance 7200\npause\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        DriverRun run;
        run.presetPrefs(marlo::test::tutorialsShownRows());
        auto out = run.script(std::string("advance 2\ndump\n") + c.away +
                              "dump\nprefs last_treasure_video_date_key\nresume\nframes 1\ndump\n");
        ASSERT_EQ(out.status, 0) << out.stderrText;
        ASSERT_EQ(out.lines.size(), 4u);
        const json &before = out.lines[0], &away = out.lines[1], &back = out.lines[3];
        EXPECT_EQ(out.lines[2]["has"], !c.frozen) << "a chest dropped only in a game that played";
        if (!c.frozen) continue;
        for (const char* field : {"time", "frame", "animal", "visitors", "chests", "food", "tickers"})
            EXPECT_EQ(away[field], before[field]) << field;
        EXPECT_EQ(back["frame"], before["frame"].get<int>() + 1);
        // 100 fullness over 345600 s: two hours take 2.08 of it, counted from the saved moment.
        EXPECT_NEAR(before["grow"]["fullness"].get<float>() - back["grow"]["fullness"].get<float>(),
                    7200.0 / 3456, 0.01);
    }
}

}  // namespace
