/*
 * These tests work the layout mode the way a player does, with taps on decorations and presses on
 * named buttons, and check the panel, the sounds, the focus and what reaches the item store. A
 * fixture builds a tank of four decorations over a background and enters the mode. The end of a
 * tap saves the layout, while the sort buttons change the live orders and leave storing to a later
 * save. Putting away, finishing and opening the shop store the layout themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayState.h"
#include "layout/LayoutObject.h"
#include "layout/LayoutRun.h"
#include "platform/core/Context.h"
#include "ui/DialogManager.h"

namespace {

using marlo::test::LayoutRun;
using platform::Vector3;
constexpr int NONE = 1, ACTIVE = 11;

// The layout mode over four decorations ordered 1 to 4 from the back (ids 2 to 5), the second of
// them selected with a tap, as a player would.
struct LayoutModeTank {
    // The background is id 1, so the decorations are ids 2 to 5 with orders 1 to 4. Nothing is
    // selected until a test calls select().
    LayoutModeTank() {
        run.start({{401},
                   {111, true, -2, -1, 1},
                   {112, true, -0.7f, -1, 2},
                   {113, true, 0.7f, 1, 3},
                   {121, true, 2, -1, 4}});
        run.enterLayoutMode();
        // Reading the sounds also clears them, so a test starts with none left over from entering
        // the mode.
        run.dump("sounds");
    }

    // Taps where the decoration stands, so its selection goes through the input path. The tap also
    // ends in a save.
    void select(int id) { run.tap(run.decoration(id).transform().position()); }

    std::vector<int> orders() {
        std::vector<int> out;
        for (int id : {2, 3, 4, 5})
            out.push_back(run.decoration(id).get<LayoutObject>()->sortingOrder());
        return out;
    }
    UserItem stored(int id) { return *run.store().getItemData(id); }

    LayoutRun run;
};

// Each test's own tank, named as the tests use it.
class LayoutUIManagerTest : public ::testing::Test {
protected:
    void select(int id) { tank.select(id); }
    std::vector<int> orders() { return tank.orders(); }
    UserItem stored(int id) { return tank.stored(id); }

    LayoutModeTank tank;
    // Must stay below tank: members are initialised in the order of declaration, and this refers
    // into it.
    LayoutRun& run = tank.run;
};

TEST_F(LayoutUIManagerTest, TheSortPanelOpensOnTheSideAwayFromTheSelection) {
    // Ids 5 and 4 stand at x 2 and 0.7, so the panel opens at a negative x; id 2 stands at -2 and
    // sends it to the right.
    struct Case {
        int id;
        bool panelOnLeft;
    } cases[] = {{5, true}, {2, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        select(c.id);
        nlohmann::json layout = run.dump("layout");
        EXPECT_TRUE(layout["sort_panel"]);
        EXPECT_EQ(layout["focus"], "Decoration_" + std::to_string(c.id));
        EXPECT_EQ(layout["sort_x"].get<float>() < 0, c.panelOnLeft);
        run.press("OkButton");
        EXPECT_FALSE(run.dump("layout")["sort_panel"]);
    }
}

// The sort makes the live orders of ids 2 to 5 read 1, 5, 3, 4. The release of the tap stores them
// as 1, 4, 2, 3, hence 4 for id 3 and 3 for id 5.
TEST_F(LayoutUIManagerTest, TheEndOfAPressSavesTheLayout) {
    run.layout().sort(run.decoration(3), SortMove::MOST_FRONT);
    select(3);
    EXPECT_EQ(stored(3).sorting_order, 4) << "renumbered and stored";
    EXPECT_EQ(stored(5).sorting_order, 3);
}

TEST_F(LayoutUIManagerTest, EachSortButtonHasItsSoundAndLeavesThePanelOpen) {
    struct Case {
        const char* button;
        const char* sound;
        std::vector<int> orders;
    } cases[] = {
        {"MostFrontButton", "button35", {1, 5, 3, 4}},
        {"MostBackButton", "button35", {1, 0, 3, 4}},
        {"FrontButton", "button34", {1, 3, 2, 4}},
        {"BackButton", "button34", {2, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A press leaves the orders changed, so each button gets a new tank in which id 3 is
        // second from the back again.
        LayoutModeTank fresh;
        fresh.select(3);
        fresh.run.dump("sounds");
        fresh.run.press(c.button);
        EXPECT_EQ(fresh.run.dump("sounds"), nlohmann::json::array({c.sound}));
        EXPECT_EQ(fresh.orders(), c.orders);
        EXPECT_TRUE(fresh.run.dump("layout")["sort_panel"]);
        EXPECT_EQ(fresh.stored(3).sorting_order, 2) << "nothing stored until the next save";
    }
}

TEST_F(LayoutUIManagerTest, PutAwayHidesTheDecorationAndTheSaveStoresIt) {
    select(3);
    run.dump("sounds");
    run.press("DeleteButton");
    EXPECT_EQ(run.dump("sounds"), nlohmann::json::array({"one26"}));
    EXPECT_FALSE(run.decoration(3).activeSelf());
    EXPECT_EQ(stored(3).status, NONE);
    EXPECT_EQ(run.layout().getFocusLayoutObject(), nullptr);
    EXPECT_FALSE(run.dump("layout")["sort_panel"]);
    // Without id 3 the orders 1, 3, 4 become 1, 2, 3, so id 4 drops from 3 to 2.
    EXPECT_EQ(stored(4).sorting_order, 2) << "the others close up";
}

TEST_F(LayoutUIManagerTest, ClearAllAsksFirstAndPutsAwayOnlyOnOk) {
    for (const char* answer : {"CANCEL", "OK"}) {
        SCOPED_TRACE(answer);
        run.press("UndoButton");
        EXPECT_EQ(run.dump("sounds"), nlohmann::json::array({"one26"}));
        // The dialog is read a frame after the press, and the frames after the answer let it
        // finish before the next round.
        run.frames(1);
        nlohmann::json dialog = run.dump("dialog");
        EXPECT_EQ(dialog["message"], "Put away every decoration in the tank?");
        EXPECT_EQ(dialog["buttons"], (nlohmann::json{"OK", "CANCEL"}));
        EXPECT_EQ(dialog["cancel_index"], 1);
        ASSERT_TRUE(run.t.ctx().scene().findOf<DialogManager>()->press(answer));
        run.frames(30);
    }
    for (int id : {2, 3, 4, 5})
        EXPECT_EQ(stored(id).status, NONE) << id;
    // The background is no decoration and stays in place.
    EXPECT_EQ(stored(1).status, ACTIVE);
}

TEST_F(LayoutUIManagerTest, DoneSavesAndLeavesTheLayoutMode) {
    // Moved on the object alone, so the stored position below must have been written by the
    // button.
    run.decoration(2).transform().setPosition({-2.5f, -2, 0});
    run.press("SaveButton");
    EXPECT_EQ(run.dump("sounds"), nlohmann::json::array({"one23"}));
    EXPECT_EQ(PlayState::layout_state(), PlayState::LAYOUT_STATE::NONE);
    EXPECT_EQ(PlayState::state(), PlayState::STATE::NONE);
    EXPECT_FALSE(run.dump("layout")["menu"]);
    EXPECT_FLOAT_EQ(run.store().getItemData(2)->position_x, -2.5f);
}

TEST_F(LayoutUIManagerTest, TheShopButtonOpensTheShopOverASavedLayoutAndBackClosesIt) {
    select(3);
    // The live order becomes 5, and opening the shop stores it as 4.
    run.layout().sort(run.decoration(3), SortMove::MOST_FRONT);
    run.dump("sounds");
    run.press("ShopButton");
    EXPECT_EQ(run.dump("sounds"), nlohmann::json::array({"Menu3A"}));
    EXPECT_EQ(run.dump("layout")["state"], 1);
    EXPECT_EQ(run.layout().getFocusLayoutObject(), nullptr);
    EXPECT_EQ(stored(3).sorting_order, 4);
    EXPECT_TRUE(run.dump("shop")["menu_open"]);

    // The button is given by its path in the canvas, not by its bare name.
    run.press("MenuCanvas/View/HeadContainer/BackButton");
    EXPECT_EQ(run.dump("layout")["state"], 0);
    EXPECT_FALSE(run.dump("shop")["menu_open"]);
}

}  // namespace
