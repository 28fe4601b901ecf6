#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DriverRun.h"
#include "support/SavedPlayer.h"

namespace {

using marlo::test::DriverRun;
using marlo::test::savePlayer;
using nlohmann::json;
constexpr int ACTIVE = 11;

UserItem placed(int id, int master_id, int type, float x = 0, float y = 0, int order = 0) {
    return {id, master_id, x, y, ACTIVE, type, order};
}

std::string repeat(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += lines;
    return out;
}

// The objects of one kind in a dump's "screen" field.
std::vector<json> objects(const json& dump, const std::string& kind) {
    std::vector<json> out;
    for (const json& o : dump["screen"]["objects"])
        if (o["kind"] == kind) out.push_back(o);
    return out;
}

bool within(const json& rect, float x, float y) {
    float left = rect[0], top = rect[1], width = rect[2], height = rect[3];
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

std::pair<float, float> centre(const json& rect) {
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

// Whether a screen point is in the view and under none of the panels.
bool clear(const json& dump, std::pair<float, float> p) {
    const json& screen = dump["screen"];
    if (!within(screen["view"], p.first, p.second)) return false;
    for (const json& panel : screen["panels"])
        if (within(panel["rect"], p.first, p.second)) return false;
    return true;
}

std::string options(int seed) {
    return "--now 2026-01-01T00:00:00Z --tz-offset 0 --seed " + std::to_string(seed);
}

// The animal wanders to y ±5 and, turning slowly, a little past: over ten seeds of ten idle
// minutes its body is nearly always clear of the status cards and the button row.
TEST(ScreenLayoutScenarioTest, TheWanderingAnimalIsInSightNearlyAllTheTime) {
    int samples = 0, seen = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        DriverRun run;
        savePlayer(run, 0, {placed(1, 401, 4)});
        auto out = run.script(repeat("advance 2\ndump\n", 300), options(seed));
        ASSERT_EQ(out.status, 0) << out.stderrText;
        for (const json& d : out.lines) {
            auto animal = objects(d, "animal");
            ASSERT_EQ(animal.size(), 1u);
            ++samples;
            if (animal[0]["visible"].get<float>() >= 0.8f) ++seen;
        }
    }
    EXPECT_GE(static_cast<double>(seen) / samples, 0.95) << seen << " of " << samples;
}

// Food drops from y 5, right under the status cards: every piece shows whole from its first
// frame until it is eaten.
TEST(ScreenLayoutScenarioTest, FoodShowsFromItsDrop) {
    DriverRun run;
    savePlayer(run, 0, {placed(1, 401, 4)});
    auto out =
        run.script("advance 1\npress FoodButton\ndump\npress FoodButton\n" + repeat("frames 20\ndump\n", 30));
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(objects(out.lines[0], "food").size(), 1u);
    int pieces = 0;
    for (const json& d : out.lines) {
        for (const json& food : objects(d, "food")) {
            ++pieces;
            EXPECT_FLOAT_EQ(food["visible"].get<float>(), 1) << food.dump();
        }
    }
    EXPECT_GT(pieces, 2);
}

// Decorations at the corners the drag allows and on the sand, garden eels among them, stay in
// sight; chests that sink to the sand and visitors low in the tank never pass under a button.
TEST(ScreenLayoutScenarioTest, DecorationsChestsAndVisitorsStayClearOfTheControls) {
    DriverRun run;
    savePlayer(run, 0,
               {placed(1, 401, 4), placed(2, 111, 1, 3, 5, 1), placed(3, 111, 1, -3, 5, 2),
                placed(4, 111, 1, -3, -5, 3), placed(5, 111, 1, 3, -5, 4), placed(6, 151, 1, 0, -5, 5),
                placed(7, 152, 1, -1.5f, -4.2f, 6), placed(8, 125, 1, 1.5f, -5, 7)});
    auto out = run.script(repeat("advance 0.5\ndump\n", 600), options(3));
    ASSERT_EQ(out.status, 0) << out.stderrText;
    int chests = 0, visitors = 0;
    for (const json& d : out.lines) {
        for (const json& o : objects(d, "decoration"))
            EXPECT_GE(o["visible"].get<float>(), 0.9f) << o.dump();
        // An eel's picture is its burrow in the middle and the eel above: the burrow must show.
        for (const json& o : objects(d, "eel"))
            EXPECT_TRUE(clear(d, centre(o["rect"]))) << o.dump();
        for (const char* kind : {"chest", "visitor"}) {
            for (const json& o : objects(d, kind)) {
                ++(kind == std::string("chest") ? chests : visitors);
                for (const json& panel : o["under"])
                    EXPECT_NE(panel, json("ButtonView")) << o.dump();
            }
        }
    }
    EXPECT_GT(chests, 0);
    EXPECT_GT(visitors, 0);
}

}  // namespace
