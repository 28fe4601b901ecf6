/*
 * Drives the layout mode with key presses and compares the result with what a tap would do:
 * selection in turn, moves in small steps, the tank's bounds, and decorations that are covered.
 * The fixture starts a full game scene and enters the layout mode before each test. Results are
 * read from the state dump, the decoration's transform and the saved item record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/LayoutKeys.h"
#include "layout/LayoutObject.h"
#include "layout/LayoutRun.h"
#include "platform/core/Context.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiTree.h"

namespace {

using marlo::test::LayoutRun;
using platform::Vector3;

// The layout mode over three decorations (ids 2 to 4), reached by the keyboard alone.
class LayoutKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 401 entry is added first and takes id 1, so the decorations follow as 2, 3 and 4.
        run.start({{401}, {111, true, -2, -1, 1}, {112, true, 0, 1, 2}, {113, true, 2, -1, 3}});
        run.enterLayoutMode();
    }

    // The keys held together for one frame, then let go.
    void chord(const std::vector<std::string>& keys) {
        // All keys go down before the frame runs, so a shift and its arrow are seen together. The
        // frame after the release lets the next chord with the same key count as a new press.
        for (const std::string& k : keys)
            run.t.ctx().input().feedKeyDown(k);
        run.frames(1);
        for (const std::string& k : keys)
            run.t.ctx().input().feedKeyUp(k);
        run.frames(1);
    }
    nlohmann::json focus() { return run.dump("layout")["focus"]; }
    UserItem stored(int id) { return *run.store().getItemData(id); }

    LayoutRun run;
};

// After the last decoration the selection wraps round, so the fourth press is back at id 2.
TEST_F(LayoutKeysTest, DSelectsEachDecorationInTurnAsATapWould) {
    for (int id : {2, 3, 4, 2}) {
        chord({LayoutKeys::NEXT_KEY});
        EXPECT_EQ(focus(), "Decoration_" + std::to_string(id));
        EXPECT_TRUE(run.dump("layout")["sort_panel"]) << id;
    }
    EXPECT_EQ(run.heard("onLayoutItem"), 4) << "each selection as a tap's";
}

// Each chord moves by 0.1, and each case starts where the one before ended: from (-2, -1) the four
// arrows go round a small square and back. The order of the cases therefore matters. The tolerance
// is there because tenths are not exact in a float.
TEST_F(LayoutKeysTest, ShiftWithAnArrowMovesTheSelectedOneAndSavesItsPlace) {
    chord({LayoutKeys::NEXT_KEY});
    struct Case {
        const char* arrow;
        Vector3 to;
    } cases[] = {{"right", {-1.9f, -1, 0}},
                 {"up", {-1.9f, -0.9f, 0}},
                 {"left", {-2, -0.9f, 0}},
                 {"down", {-2, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrow);
        chord({"left shift", c.arrow});
        Vector3 at = run.decoration(2).transform().position();
        EXPECT_NEAR(at.x, c.to.x, 1e-4);
        EXPECT_NEAR(at.y, c.to.y, 1e-4);
        EXPECT_NEAR(stored(2).position_x, c.to.x, 1e-4);
        EXPECT_NEAR(stored(2).position_y, c.to.y, 1e-4);
    }
    chord({"right"});
    EXPECT_NEAR(run.decoration(2).transform().position().x, -2, 1e-4) << "an arrow alone moves the ring";
}

TEST_F(LayoutKeysTest, TheTanksBoundsHoldAgainstTheKeysToo) {
    // Only 0.05 is left before the edge, less than one step of 0.1, so the first press already has
    // to be cut off and the next two must change nothing.
    run.decoration(2).transform().setPosition({LayoutObject::MAX_X - 0.05f, 0, 0});
    chord({LayoutKeys::NEXT_KEY});
    for (int i = 0; i < 3; ++i)
        chord({"right shift", "right"});
    EXPECT_FLOAT_EQ(run.decoration(2).transform().position().x, LayoutObject::MAX_X);
}

// Where a tap could not reach a decoration, the keys do not either: under a dialog, in the
// shop, or where a control lies over its place.
TEST_F(LayoutKeysTest, NothingCoveredIsSelectedOrMoved) {
    chord({LayoutKeys::NEXT_KEY});
    run.press("UndoButton");
    run.frames(30);
    ASSERT_FALSE(run.dump("dialog").is_null());
    chord({LayoutKeys::NEXT_KEY});
    chord({"left shift", "up"});
    EXPECT_EQ(focus(), "Decoration_2") << "under the dialog";
    EXPECT_FLOAT_EQ(run.decoration(2).transform().position().y, -1);
    chord({"back"});
    run.frames(30);
    ASSERT_TRUE(run.dump("dialog").is_null());

    run.press("OkButton");
    run.press("ShopButton");
    chord({LayoutKeys::NEXT_KEY});
    EXPECT_TRUE(focus().is_null()) << "in the shop";
    run.press("MenuCanvas/View/HeadContainer/BackButton");
    run.frames(60);

    // The second decoration under the menu's done button: D passes over it.
    platform::Context& ctx = run.t.ctx();
    auto node = platform::UiTree::nodeOf(*ctx.scene().find("SaveButton"));
    ASSERT_TRUE(node);
    // The button's centre on the screen is turned into a world point, which puts decoration 3
    // exactly beneath it.
    Vector3 under = platform::Camera::main(ctx)->screenToWorldPoint(node->screenBounds().center());
    run.decoration(3).transform().setPosition({under.x, under.y, 0});
    // With nothing selected the first press takes 2. The second would take 3 if it were free, and
    // so lands on 4.
    chord({LayoutKeys::NEXT_KEY});
    chord({LayoutKeys::NEXT_KEY});
    EXPECT_EQ(focus(), "Decoration_4");
}

}  // namespace
