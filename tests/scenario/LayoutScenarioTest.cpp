/*
 * Plays the layout mode and its shop through driver scripts and checks the JSON dumps that come
 * back. Most tests first write a saved player with savePlayer, then press buttons, tap or drag,
 * and compare two views of the same things: "items", the player's owned list, and "tank", what is
 * on show. The list keeps owned things that are put away, and music appears there but not in the
 * tank. Scripts advance the clock after opening windows or pressing buttons that animate, and the
 * index into out.lines follows the order of the dump and log commands.
 */
#include <gtest/gtest.h>

#include <map>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/DriverRun.h"
#include "support/SavedPlayer.h"

namespace {

using marlo::test::DriverRun;
using marlo::test::savePlayer;
using nlohmann::json;
// Status values of an owned item: NONE is owned but put away, ACTIVE is placed in the tank or, for
// music, playing.
constexpr int NONE = 1, ACTIVE = 11;

// {id, master_id, x, y, status, type, order}
UserItem placed(int id, int master_id, int type, float x = 0, float y = 0, int order = 0) {
    return {id, master_id, x, y, ACTIVE, type, order};
}
UserItem owned(int id, int master_id, int type) {
    return {id, master_id, 0, 0, NONE, type, 0};
}

// A background, the music and four decorations ordered 1 to 4 from the back (ids 3 to 6).
std::vector<UserItem> fourInARow() {
    // Ids run from 1 without gaps, so an item's index in the dumped list is its id less one and
    // the next purchase lands at index 6. Objects are named by id, not by order: Decoration_4 is
    // the one with order 2.
    return {placed(1, 401, 4),
            placed(2, 501, 5),
            placed(3, 111, 1, -2, -1, 1),
            placed(4, 112, 1, -0.7f, -1, 2),
            placed(5, 113, 1, 0.7f, -1, 3),
            placed(6, 121, 1, 2, -1, 4)};
}

// One field of every decoration in a list of the dump ("items" or "tank"), in its order.
template <class T>
std::vector<T> ofDecorations(const json& dump, const char* list, const char* field) {
    std::vector<T> out;
    // The entries are not sorted by depth, so a changed order shows up as a changed value at the
    // same index: after a swap of the middle two, the result is 1, 3, 2, 4.
    for (const json& entry : dump[list])
        if (entry["type"] == 1) out.push_back(entry[field]);
    return out;
}

std::vector<int> orders(const json& dump) {
    return ofDecorations<int>(dump, "items", "order");
}

// Kept apart from SHOP because the shop closes after a choice while the layout mode stays on; a
// second visit needs only this part. It must stay above SHOP, which is built from it during static
// initialization.
const std::string OPEN_SHOP = "press ShopButton\nadvance 0.5\n";
const std::string SHOP = "press LayoutButton\n" + OPEN_SHOP;

TEST(LayoutScenarioTest, TheVeryFirstStartPlacesTheBackgroundAndPlaysTheTrack) {
    DriverRun run;
    // No player is saved first, so the items seen here are the ones that the start itself creates.
    auto out = run.script("advance 1\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const json& d = out.lines[0];
    ASSERT_EQ(d["items"].size(), 2u);
    EXPECT_EQ(d["items"][0]["id"], 1);
    EXPECT_EQ(d["items"][0]["master_id"], 401);
    EXPECT_EQ(d["items"][0]["status"], ACTIVE);
    EXPECT_EQ(d["items"][1]["id"], 2);
    EXPECT_EQ(d["items"][1]["master_id"], 501);
    EXPECT_EQ(d["items"][1]["status"], ACTIVE);
    // The music is owned and active but has no entry in the tank, so only the background is
    // counted.
    ASSERT_EQ(d["tank"].size(), 1u);
    EXPECT_EQ(d["tank"][0]["master_id"], 401);
    EXPECT_EQ(d["bgm"]["track"], "bgm_lagoon");
}

TEST(LayoutScenarioTest, ABoughtDecorationIsPlacedInFrontAndTheSaveGivesItTheNextOrder) {
    DriverRun run;
    savePlayer(run, 100, fourInARow());
    auto out = run.script(SHOP +
                          "press MenuRow_rock\nadvance 0.5\npress ItemRow_111/BuyButton\nadvance 0.5\ndump\n"
                          "press SaveButton\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const json& bought = out.lines[0];
    // The rock costs 5, so 100 points become 95.
    EXPECT_EQ(bought["point"], 95);
    const json& item = bought["items"][6];
    EXPECT_EQ(item["master_id"], 111);
    EXPECT_EQ(item["status"], ACTIVE);
    EXPECT_FLOAT_EQ(item["x"].get<float>(), 0);
    EXPECT_FLOAT_EQ(item["y"].get<float>(), 2);
    // Until the layout is saved, a new decoration carries 100, which puts it in front of the
    // others. Saving renumbers by depth, and after orders 1 to 4 it becomes 5.
    EXPECT_EQ(item["order"], 100);
    EXPECT_FALSE(bought["shop"]["menu_open"]);
    EXPECT_FALSE(bought["shop"]["item_open"]);
    EXPECT_EQ(out.lines[1]["items"][6]["order"], 5);
    EXPECT_EQ(out.lines[1]["layout_state"], 0);
}

TEST(LayoutScenarioTest, TheLastAllowedCopyDimsItsBuyButtonAndAnotherIsRefused) {
    DriverRun run;
    savePlayer(run, 200, {placed(1, 401, 4)});
    auto out = run.script(
        SHOP + "press MenuRow_rock\nadvance 0.5\npress ItemRow_114/BuyButton\nadvance 0.5\ndump\n" +
        "press ShopButton\nadvance 0.5\npress MenuRow_rock\nadvance 0.5\nlog\n"
        "press ItemRow_114/BuyButton\ndump\nlog\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    json row;
    // This dump is taken after the purchase, so the row already shows the reached limit, which is
    // one copy for this rock.
    for (const json& r : out.lines[0]["shop"]["rows"])
        if (r["master_id"] == 114) row = r;
    EXPECT_FLOAT_EQ(row["buy_alpha"].get<float>(), 0.3f);
    const json& refused = out.lines[2];
    // The first copy cost 80 of the 200 points. The refused press takes nothing more, and the list
    // still holds just the background and that one copy.
    EXPECT_EQ(refused["point"], 120);
    EXPECT_EQ(refused["items"].size(), 2u);
    EXPECT_EQ(refused["sounds"].back(), "button34");
    EXPECT_NE(out.lines[3].dump().find("max have item"), std::string::npos);
}

TEST(LayoutScenarioTest, TooFewPointsShowsTheDialogAndNothingChanges) {
    DriverRun run;
    // One point short of the rock's price of 5, the closest case that must be refused.
    savePlayer(run, 4, {placed(1, 401, 4)});
    auto out = run.script(
        SHOP + "press MenuRow_rock\nadvance 0.5\ndump\npress ItemRow_111/BuyButton\nadvance 0.5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const json& after = out.lines[1];
    EXPECT_EQ(after["point"], 4);
    EXPECT_EQ(after["items"], out.lines[0]["items"]);
    EXPECT_EQ(after["dialog"]["title"], "Not enough points");
}

TEST(LayoutScenarioTest, ASecondBackgroundTakesTheFirstsPlaceAndBothStayOwned) {
    DriverRun run;
    savePlayer(run, 500, {placed(1, 401, 4), placed(2, 501, 5)});
    auto out = run.script(
        SHOP + "press MenuRow_background\nadvance 0.5\npress ItemRow_403/BuyButton\nadvance 0.5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const json& d = out.lines[0];
    ASSERT_EQ(d["items"].size(), 3u);
    // Only one background can be active: placing 403 switches 401 to NONE but keeps its entry, and
    // the new one is appended after the music at index 2.
    EXPECT_EQ(d["items"][0]["status"], NONE);
    EXPECT_EQ(d["items"][2]["master_id"], 403);
    EXPECT_EQ(d["items"][2]["status"], ACTIVE);
    ASSERT_EQ(d["tank"].size(), 1u);
    EXPECT_EQ(d["tank"][0]["master_id"], 403);
}

// With the only background put away the tank keeps its own water and sand, and dirt still
// tints the water.
TEST(LayoutScenarioTest, TheBackgroundPutAwayLeavesTheTanksOwnWater) {
    DriverRun run;
    savePlayer(run, 10, {placed(1, 401, 4), placed(2, 501, 5)});
    auto out =
        run.script(SHOP +
                   "press MenuRow_background\nadvance 0.5\npress ItemRow_401/LayoutButton\nadvance 0.5\n"
                   "press SaveButton\nadvance 1\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    const json& d = out.lines[0];
    EXPECT_EQ(d["items"][0]["status"], NONE);
    EXPECT_TRUE(d["tank"].empty());
    // The water colour is still reported although no background is left to carry it.
    ASSERT_TRUE(d["water"].is_array());
    EXPECT_LT(d["water"][0].get<float>(), 1) << "the saved cleanness tints it";
}

TEST(LayoutScenarioTest, ATrackTakenOutFadesAndAnotherPlacedCrossFades) {
    DriverRun run;
    savePlayer(run, 500, {placed(1, 401, 4), placed(2, 501, 5), owned(3, 502, 5)});
    auto out = run.script(
        SHOP +
        "press MenuRow_bgm\nadvance 0.5\npress ItemRow_501/LayoutButton\nadvance 1\ndump\n"
        "advance 3\ndump\n" +
        OPEN_SHOP + "press MenuRow_bgm\nadvance 0.5\npress ItemRow_502/LayoutButton\nadvance 0.5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // The item's status changes at once while the track lags behind: a second after the press it
    // is still reported, and three seconds later it is null.
    EXPECT_EQ(out.lines[0]["bgm"]["track"], "bgm_lagoon") << "still fading out";
    EXPECT_EQ(out.lines[0]["items"][1]["status"], NONE);
    EXPECT_TRUE(out.lines[1]["bgm"]["track"].is_null());
    // Track 502 was owned but put away, so this press places it without a purchase.
    EXPECT_EQ(out.lines[2]["bgm"]["track"], "bgm_moonlight");
    EXPECT_EQ(out.lines[2]["items"][2]["status"], ACTIVE);
}

TEST(LayoutScenarioTest, DraggingStopsAtTheEdgesOfTheTank) {
    DriverRun run;
    savePlayer(run, 10, {placed(1, 401, 4), placed(2, 113, 1, 0, 0, 1)});
    // The second drag has to start at 3, 0, where the first one was stopped, or it would not pick
    // the decoration up. Both drags aim beyond the limits: 6 is held to 3 and -9 to -5.
    auto out = run.script("press LayoutButton\ndrag 0 0 6 0\ndump\ndrag 3 0 3 -9\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // Index 0 is the background, so the decoration is at index 1.
    EXPECT_NEAR(out.lines[0]["tank"][1]["x"].get<float>(), 3, 1e-4);
    EXPECT_NEAR(out.lines[1]["tank"][1]["y"].get<float>(), -5, 1e-4);
    // The list already has the new position although SaveButton was not pressed.
    EXPECT_NEAR(out.lines[1]["items"][1]["y"].get<float>(), -5, 1e-4) << "saved as the press ends";
}

// Every corner the drag allows stays in reach: no control of the layout mode or of the main
// screen lies over a decoration's centre, so a tap there picks it up again.
TEST(LayoutScenarioTest, ADecorationLeftInAnyCornerIsPickedUpAgain) {
    struct Corner {
        float x, y;
    };
    const Corner corners[] = {{3, 5}, {-3, 5}, {-3, -5}, {3, -5}};
    DriverRun run;
    savePlayer(run, 10, {placed(1, 401, 4), placed(2, 111, 1, 0, 0, 1)});
    std::string script = "press LayoutButton\n";
    float x = 0, y = 0;
    for (const Corner& c : corners) {
        // The target is three times the corner, such as 9, 15 for 3, 5, so the limits of the tank
        // bring the decoration to rest exactly in the corner. OkButton then drops the focus, so
        // that the tap below has to win it back.
        script += "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(c.x * 3) +
                  " " + std::to_string(c.y * 3) + "\npress OkButton\ndump\n";
        script += "tap " + std::to_string(c.x) + " " + std::to_string(c.y) + "\ndump\npress OkButton\n";
        // The next drag must begin where this one left the decoration.
        x = c.x;
        y = c.y;
    }
    auto out = run.script(script);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    for (size_t i = 0; i < std::size(corners); ++i) {
        SCOPED_TRACE(i);
        // Each corner prints two dumps: the even one after the drag and OkButton, the odd one
        // after the tap.
        const json& left = out.lines[2 * i];
        EXPECT_NEAR(left["items"][1]["x"].get<float>(), corners[i].x, 1e-4);
        EXPECT_NEAR(left["items"][1]["y"].get<float>(), corners[i].y, 1e-4);
        EXPECT_TRUE(left["layout"]["focus"].is_null());
        EXPECT_EQ(out.lines[2 * i + 1]["layout"]["focus"], left["tank"][1]["name"]);
    }
}

TEST(LayoutScenarioTest, FrontAndBackSwapNeighboursAndTheSaveKeepsIt) {
    DriverRun run;
    savePlayer(run, 10, fourInARow());
    auto out = run.script(
        "press LayoutButton\ntapobj Decoration_4\npress FrontButton\ndump\npress OkButton\ndump\n"
        "tapobj Decoration_3\npress BackButton\ndump\npress OkButton\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // Decoration 4 trades order 2 for the 3 of decoration 5, and the outer two keep theirs.
    EXPECT_EQ(ofDecorations<int>(out.lines[0], "tank", "order"), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(orders(out.lines[1]), (std::vector<int>{1, 3, 2, 4}));
    // Back still lowers the rearmost decoration from 1 to 0. OkButton then renumbers from 1, so 0,
    // 3, 2, 4 is stored as 1, 3, 2, 4 again.
    EXPECT_EQ(out.lines[2]["tank"][1]["order"], 0) << "nothing was behind it";
    EXPECT_EQ(orders(out.lines[3]), (std::vector<int>{1, 3, 2, 4})) << "still the rearmost";
}

// A decoration put away in the same session is no neighbour: Front trades places with the next
// one shown.
TEST(LayoutScenarioTest, FrontPassesOverADecorationPutAway) {
    DriverRun run;
    savePlayer(run, 10, fourInARow());
    auto out = run.script(
        "press LayoutButton\ntapobj Decoration_5\npress DeleteButton\ntapobj Decoration_4\npress "
        "FrontButton\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    std::map<int, int> order;
    for (const json& t : out.lines[0]["tank"]) {
        // Entries that are put away may still be listed with active false, and counting them would
        // hide whether Front skipped one.
        if (t["active"] == true) order[t["id"].get<int>()] = t["order"].get<int>();
    }
    ASSERT_EQ(order.count(5), 0u) << "put away";
    // Decoration 4 starts at order 2 and decoration 6 at 4, with the removed one between them at
    // 3. A swap with the removed one would leave 4 behind 6.
    EXPECT_GT(order.at(4), order.at(6)) << "in front of the next one shown";
    EXPECT_LT(order.at(3), order.at(6));
}

TEST(LayoutScenarioTest, PutAwayOneAndThenAllDecorationsTheRestStays) {
    DriverRun run;
    // Types 2 and 3 are added to show that clearing the decorations touches type 1 alone.
    std::vector<UserItem> items = fourInARow();
    items.push_back(placed(7, 201, 2));
    items.push_back(placed(8, 301, 3));
    savePlayer(run, 10, items);
    auto out = run.script(
        "press LayoutButton\ntapobj Decoration_5\npress DeleteButton\ndump\npress UndoButton\n"
        "advance 0.5\ndialog OK\nadvance 0.5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines[0]["items"][4]["status"], NONE);
    EXPECT_EQ(out.lines[0]["items"][3]["status"], ACTIVE);
    const json& cleared = out.lines[1];
    // These are list indexes, not ids: 2 to 5 are the four decorations, while 0, 1, 6 and 7 are
    // the background, the music and the two added items.
    for (int i : {2, 3, 4, 5})
        EXPECT_EQ(cleared["items"][i]["status"], NONE) << i;
    for (int i : {0, 1, 6, 7})
        EXPECT_EQ(cleared["items"][i]["status"], ACTIVE) << i;
    // The background and the items of types 2 and 3 remain; the music is still active but is not
    // part of the tank.
    EXPECT_EQ(cleared["tank"].size(), 3u);
    EXPECT_EQ(cleared["bgm"]["track"], "bgm_lagoon");
    EXPECT_TRUE(cleared["layout"]["focus"].is_null());
}

TEST(LayoutScenarioTest, TheRearmostAreShadedAndARelaunchRebuildsTheSameTank) {
    DriverRun run;
    savePlayer(run, 10, fourInARow());
    auto out = run.script("dump\nrelaunch\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    std::vector<float> shades = ofDecorations<float>(out.lines[0], "tank", "shade");
    ASSERT_EQ(shades.size(), 4u);
    // Of four decorations only the one furthest back is darkened; the other three keep full
    // brightness.
    EXPECT_NEAR(shades[0], 0.7f, 1e-6);
    for (int i : {1, 2, 3})
        EXPECT_FLOAT_EQ(shades[i], 1);
    EXPECT_EQ(out.lines[1]["tank"], out.lines[0]["tank"]);
}

TEST(LayoutScenarioTest, ALeftAndRearrangedTankIsThereAfterARelaunch) {
    DriverRun run;
    savePlayer(run, 10, fourInARow());
    // The drag starts on decoration 6, which stands at 2, -1. The first dump comes after
    // SaveButton, so both dumps hold the renumbered orders and can be compared whole.
    auto out = run.script(
        "press LayoutButton\ndrag 2 -1 1 -3\ntapobj Decoration_3\npress MostFrontButton\n"
        "press SaveButton\ndump\nrelaunch\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines[1]["tank"], out.lines[0]["tank"]);
    EXPECT_EQ(out.lines[1]["items"], out.lines[0]["items"]);
}

TEST(LayoutScenarioTest, OutsideTheLayoutModeDecorationsIgnoreThePointer) {
    DriverRun run;
    savePlayer(run, 10, fourInARow());
    // The drag starts exactly on decoration 5, so it would move if the pointer reached it. The tap
    // also succeeds as a command, and only the dumps show that it had no effect.
    auto out = run.script("dump\ndrag 0.7 -1 0 3\ntapobj Decoration_5\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines[1]["tank"], out.lines[0]["tank"]);
    EXPECT_TRUE(out.lines[1]["layout"]["focus"].is_null());
    EXPECT_FALSE(out.lines[1]["layout"]["sort_panel"]);
}

}  // namespace
