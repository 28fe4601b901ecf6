// Visitors and treasure chests through the driver, in a game whose player has bought a first
// decoration, with the house video network behind the chests' videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

using marlo::test::DriverRun;
using nlohmann::json;

// No tutorial dialog covers the chests' offers; the first decoration is bought.
const std::string FIRST_GOODS = marlo::test::tutorialsShownRows();

// The script of a watch: `count` times, `step` seconds of play and a dump.
std::string watch(int count, double step) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += "advance " + std::to_string(step) + "\ndump\n";
    return s;
}

// The first dump of a watch that passes the test; its index.
std::optional<size_t> firstDump(const DriverRun::Output& out, const std::function<bool(const json&)>& test) {
    for (size_t i = 0; i < out.lines.size(); ++i)
        if (test(out.lines[i])) return i;
    return std::nullopt;
}

// The only visitor in the tank is of this rank and in view, away from the edges.
bool aloneInView(const json& dump, int rank) {
    const json& v = dump["visitors"];
    return v.size() == 1 && v[0]["rank"] == rank && std::abs(v[0]["x"].get<float>()) < 2;
}

std::vector<std::string> tickerTexts(const json& dump) {
    std::vector<std::string> out;
    for (const auto& t : dump["tickers"])
        out.push_back(t["text"]);
    return out;
}

bool reported(const json& dump, const std::string& event) {
    for (const auto& e : dump["analytics"])
        if (e["event"] == event) return true;
    return false;
}

// Before the first bought decoration nothing visits; once the player has bought one in the
// shop and gone back to the tank, visitors and a chest come.
TEST(SurpriseScenarioTest, NothingComesBeforeTheFirstBoughtDecoration) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows(false));
    const std::string buy =
        "press LayoutButton\nadvance 1\npress ShopButton\nadvance 1\npress MenuRow_rock\nadvance 1\n"
        "press ItemRow_111/BuyButton\nadvance 1\ndialog OK\nadvance 0.5\npress SaveButton\nadvance 0.5\n";
    auto out = run.script(watch(150, 2) + buy + "dump\n" + watch(150, 2));
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 301u);
    auto seen = [&](size_t from, size_t to, const char* field) {
        return std::any_of(out.lines.begin() + from, out.lines.begin() + to,
                           [&](const json& d) { return !d[field].empty(); });
    };
    EXPECT_FALSE(seen(0, 150, "visitors"));
    EXPECT_FALSE(seen(0, 150, "chests"));
    const json& bought = out.lines[150];
    EXPECT_EQ(bought["items"].size(), 3u) << "the two first items and the stone";
    EXPECT_EQ(bought["state"], 0);
    EXPECT_EQ(bought["layout_state"], 0);
    EXPECT_TRUE(seen(151, 301, "visitors"));
    EXPECT_TRUE(seen(151, 301, "chests"));
}

// While a dialog is open or the layout mode is on, every wait that ends launches nothing and no
// chest is dropped; once back in free play they come again.
TEST(SurpriseScenarioTest, NothingComesInADialogOrTheLayoutMode) {
    struct Case {
        const char* name;
        const char* open;
        const char* close;
        int layoutState;
    } cases[] = {
        {"the quit dialog", "key back\n", "dialog CANCEL\n", 0},
        {"the layout mode", "press LayoutButton\n", "press SaveButton\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriverRun run;
        run.presetPrefs(FIRST_GOODS);
        auto out = run.script(std::string(c.open) + watch(110, 2) + c.close + watch(70, 2));
        ASSERT_EQ(out.status, 0) << out.stderrText;
        ASSERT_EQ(out.lines.size(), 180u);
        for (size_t i = 0; i < 110; ++i) {
            ASSERT_EQ(out.lines[i]["state"], 1);
            ASSERT_EQ(out.lines[i]["layout_state"], c.layoutState);
            EXPECT_TRUE(out.lines[i]["visitors"].empty()) << "at " << 2 * (i + 1) << " s";
            EXPECT_TRUE(out.lines[i]["chests"].empty()) << "at " << 2 * (i + 1) << " s";
        }
        auto after = [&](const char* field) {
            return std::any_of(out.lines.begin() + 110, out.lines.end(),
                               [&](const json& d) { return !d[field].empty(); });
        };
        EXPECT_TRUE(after("visitors"));
        EXPECT_TRUE(after("chests"));
    }
}

// A watch of the tank and what it showed.
struct Watch {
    std::string script;
    DriverRun::Output out;
};

Watch watchTank(DriverRun& run, int count, double step) {
    Watch w{watch(count, step), {}};
    w.out = run.script(w.script);
    EXPECT_EQ(w.out.status, 0) << w.out.stderrText;
    return w;
}

// The play of a watch up to and with one of its dumps: replayed, the same frames again.
std::string replayTo(const Watch& w, size_t dump) {
    size_t end = 0;
    for (size_t n = 0; n <= dump; ++n)
        end = w.script.find("dump\n", end) + 5;
    return w.script.substr(0, end);
}

// A fish pays 1 point on its first single tap and nothing on a second one; a double tap on it
// counts nothing at all.
TEST(SurpriseScenarioTest, AFishPaysOnceForASingleTap) {
    DriverRun run;
    run.presetPrefs(FIRST_GOODS);
    Watch scout = watchTank(run, 600, 0.5);
    auto fish = firstDump(scout.out, [](const json& d) { return aloneInView(d, 0); });
    ASSERT_TRUE(fish) << "no fish in view within 300 s";

    DriverRun replay;
    replay.presetPrefs(FIRST_GOODS);
    auto out = replay.script(replayTo(scout, *fish) +
                             "tapobj BonusAnimal\ntapobj BonusAnimal\nadvance 0.3\ndump\n"
                             "tapobj BonusAnimal\nadvance 0.3\ndump\n"
                             "tapobj BonusAnimal\nadvance 1\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    size_t n = out.lines.size();
    ASSERT_GE(n, 4u);
    const json &seen = out.lines[n - 4], &doubled = out.lines[n - 3], &single = out.lines[n - 2],
               &again = out.lines[n - 1];
    EXPECT_EQ(seen["visitors"], scout.out.lines[*fish]["visitors"]) << "the replay is the same play";
    int point = seen["point"];
    EXPECT_EQ(doubled["point"], point);
    EXPECT_EQ(doubled["visitors"][0]["tapped"], false);
    EXPECT_FALSE(reported(doubled, "bonus_animal_tap_count"));
    EXPECT_EQ(single["point"], point + 1);
    EXPECT_EQ(single["visitors"][0]["tapped"], true);
    EXPECT_TRUE(reported(single, "bonus_animal_tap_count"));
    EXPECT_EQ(again["point"], point + 1);
    EXPECT_FALSE(reported(again, "bonus_animal_tap_count"));
    EXPECT_EQ(tickerTexts(again), (std::vector<std::string>{"You said hi to a visitor! +1 pt"}));
}

// The crab scuttles through low in the tank in 2.5 s and pays 3 points.
TEST(SurpriseScenarioTest, TheRareCrabCrossesLowAndFastAndPaysThree) {
    DriverRun run;
    run.presetPrefs(FIRST_GOODS);
    Watch scout = watchTank(run, 4800, 0.25);
    const auto& out = scout.out;
    auto rare = [](const json& d) {
        return std::any_of(d["visitors"].begin(), d["visitors"].end(),
                           [](const json& v) { return v["rank"] == 1; });
    };
    auto first = firstDump(out, rare);
    ASSERT_TRUE(first) << "no crab within 1200 s";
    size_t last = *first;
    while (last + 1 < out.lines.size() && rare(out.lines[last + 1]))
        ++last;
    double seen = (last - *first + 1) * 0.25;
    EXPECT_GE(seen, 2.25);
    EXPECT_LE(seen, 2.75);
    for (size_t i = *first; i <= last; ++i)
        for (const auto& v : out.lines[i]["visitors"])
            if (v["rank"] == 1) {
                EXPECT_GE(v["y"].get<float>(), -4);
                EXPECT_LE(v["y"].get<float>(), -0.5f);
            }

    auto crab = firstDump(out, [](const json& d) { return aloneInView(d, 1); });
    ASSERT_TRUE(crab) << "no crab alone in view";
    DriverRun replay;
    replay.presetPrefs(FIRST_GOODS);
    auto tapped = replay.script(replayTo(scout, *crab) + "tapobj BonusAnimal\nadvance 1\ndump\n");
    ASSERT_EQ(tapped.status, 0) << tapped.stderrText;
    const json& after = tapped.lines.back();
    EXPECT_EQ(after["point"], out.lines[*crab]["point"].get<int>() + 3);
    EXPECT_EQ(tickerTexts(after), (std::vector<std::string>{"A rare visitor! +3 pt"}));
}

// A fish nobody taps swims out 8 units left of where it came in, and is gone.
TEST(SurpriseScenarioTest, AnUntappedVisitorLeavesEightUnitsLeft) {
    DriverRun run;
    run.presetPrefs(FIRST_GOODS);
    auto out = run.script(watch(600, 0.5));
    ASSERT_EQ(out.status, 0) << out.stderrText;
    auto alone = [](const json& d) { return d["visitors"].size() == 1 && d["visitors"][0]["rank"] == 0; };
    auto first = firstDump(out, alone);
    ASSERT_TRUE(first && *first > 0 && out.lines[*first - 1]["visitors"].empty());
    size_t last = *first;
    while (last + 1 < out.lines.size() && alone(out.lines[last + 1]))
        ++last;
    ASSERT_LT(last + 1, out.lines.size());
    EXPECT_TRUE(out.lines[last + 1]["visitors"].empty()) << "gone";
    float enter = out.lines[*first]["visitors"][0]["x"], leave = out.lines[last]["visitors"][0]["x"];
    EXPECT_GT(enter, 3) << "came in at the right edge";
    EXPECT_NEAR(leave, -4, 0.02);
}

// The first check, 30 s in, drops a chest at the top; it lands 5 s later. The drop is saved, so
// a relaunch brings no other one until an hour after it.
TEST(SurpriseScenarioTest, AChestAtTheFirstCheckThenNoneForAnHourAcrossARelaunch) {
    DriverRun run;
    run.presetPrefs(FIRST_GOODS);
    auto out = run.script(
        "advance 29.9\ndump\nadvance 0.2\ndump\nadvance 5\ndump\n"
        "relaunch\nadvance 3590\ndump\nadvance 20\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 5u);
    EXPECT_TRUE(out.lines[0]["chests"].empty());
    ASSERT_EQ(out.lines[1]["chests"].size(), 1u);
    const json& falling = out.lines[1]["chests"][0];
    EXPECT_FLOAT_EQ(falling["x"].get<float>(), -2);
    EXPECT_GT(falling["y"].get<float>(), 4.5);
    EXPECT_EQ(falling["ground"], false);
    const json& landed = out.lines[2]["chests"][0];
    EXPECT_EQ(landed["ground"], true);
    EXPECT_LT(landed["y"].get<float>(), -3);
    EXPECT_TRUE(out.lines[3]["chests"].empty()) << "within the hour after a relaunch";
    EXPECT_EQ(out.lines[4]["chests"].size(), 1u) << "the first check an hour after the drop";
}

// A tap while the chest sinks does nothing; on the floor a tap offers the video, and "Cancel"
// takes the chest away with nothing paid.
TEST(SurpriseScenarioTest, ATapWhileSinkingIsIgnoredAndCancelRemovesTheChest) {
    DriverRun run;
    run.presetPrefs(FIRST_GOODS);
    auto out = run.script(
        "advance 32\ntapobj Treasure\nadvance 0.3\ndump\n"
        "advance 3.5\ntapobj Treasure\nadvance 0.5\ndump\n"
        "dialog Cancel\nadvance 0.5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const json &sinking = out.lines[0], &offered = out.lines[1], &declined = out.lines[2];
    EXPECT_TRUE(sinking["dialog"].is_null());
    EXPECT_EQ(sinking["chests"][0]["tapped"], false);
    EXPECT_EQ(offered["dialog"]["title"], "A treasure chest!");
    EXPECT_EQ(offered["dialog"]["buttons"], (json{"OK", "Cancel"}));
    EXPECT_EQ(offered["dialog"]["cancel_index"], 1);
    EXPECT_TRUE(declined["chests"].empty());
    EXPECT_EQ(declined["point"], offered["point"]);
    EXPECT_EQ(declined["ads"]["videos"], 0);
}

// A video closed early leaves the chest closed on the floor, and it offers the video again;
// watched to the end, the chest opens and pays 10 to 29 points with the message saying how
// many, and goes when the message is answered.
TEST(SurpriseScenarioTest, AClosedVideoLeavesTheChestTappableAndAWatchedOnePays) {
    DriverRun run;
    run.presetPrefs(FIRST_GOODS);
    std::ofstream(run.dataDir() / "config.json") << R"({"house_video_seconds": 2})";
    auto out = run.script(
        "advance 36\ntapobj Treasure\nadvance 0.5\ndialog OK\nadvance 0.5\npress AdCloseButton\nadvance 0.5\n"
        "dump\n"
        "tapobj Treasure\nadvance 0.5\ndump\n"
        "dialog OK\nadvance 2.5\ndump\n"
        "advance 1\ndump\n"
        "dialog OK\nadvance 0.5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 5u);
    const json &closed = out.lines[0], &again = out.lines[1], &opened = out.lines[2], &result = out.lines[3],
               &gone = out.lines[4];
    ASSERT_EQ(closed["chests"].size(), 1u);
    EXPECT_EQ(closed["chests"][0]["tapped"], false);
    EXPECT_EQ(closed["ads"]["videos"], 1);
    EXPECT_TRUE(closed["dialog"].is_null());
    EXPECT_EQ(again["dialog"]["message"], "Want to open it?");

    const json& chest = opened["chests"][0];
    EXPECT_NEAR(chest["x"].get<float>(), -2.03, 1e-4) << "moved onto the open sprite";
    EXPECT_NEAR(chest["y"].get<float>(), closed["chests"][0]["y"].get<float>() + 0.15, 1e-4);
    EXPECT_TRUE(opened["dialog"].is_null()) << "the result waits a second";
    EXPECT_EQ(opened["point"], closed["point"]);

    int paid = result["point"].get<int>() - closed["point"].get<int>();
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 29);
    EXPECT_EQ(result["dialog"]["message"], "You found " + std::to_string(paid) + " pt inside!");
    EXPECT_EQ(result["dialog"]["buttons"], (json{"OK"}));
    EXPECT_TRUE(gone["chests"].empty());
    EXPECT_EQ(gone["ads"]["videos"], 2);
}

}  // namespace
