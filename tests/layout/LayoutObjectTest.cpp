/*
 * Checks how a decoration answers touches and selection, and which idle effect each animation
 * number gives it. The touch tests run the whole game scene: pointer input goes in through the
 * run's tap and drag helpers, and the outcome is read from the manager's focus, the transforms and
 * the counted notifications. Touches count only once the layout mode has been entered, which each
 * test does for itself. The preset test needs no game scene and builds bare objects in a plain
 * context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayState.h"
#include "layout/Anago.h"
#include "layout/LayoutObject.h"
#include "layout/LayoutRun.h"
#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindSway.h"
#include "support/TestContext.h"

namespace {

using marlo::test::LayoutRun;
using platform::SceneObject;
using platform::Vector3;

// Two decorations apart in the water: ids 1 (left) and 2 (right).
class LayoutObjectTest : public ::testing::Test {
protected:
    // The 401 entry is stored first, so left() finds the 113 item under id 2 and right() the 112
    // item under id 3.
    LayoutObjectTest() { run.start({{401}, {113, true, -1.5f, 0, 1}, {112, true, 1.5f, 0, 2}}); }

    SceneObject& left() { return run.decoration(2); }
    SceneObject& right() { return run.decoration(3); }
    std::vector<SceneObject*> frames() {
        std::vector<SceneObject*> out;
        for (SceneObject* obj : run.t.ctx().scene().objects())
            if (obj->name() == "Focus" && !obj->destroyed()) out.push_back(obj);
        return out;
    }

    LayoutRun run;
};

TEST_F(LayoutObjectTest, OutsideTheLayoutModeTouchesDoNothing) {
    run.tap(left().transform().position());
    run.drag(left().transform().position(), {0, 3, 0});
    EXPECT_EQ(run.layout().getFocusLayoutObject(), nullptr);
    EXPECT_EQ(left().transform().position(), (Vector3{-1.5f, 0, 0}));
    EXPECT_EQ(run.heard("onLayoutItem"), 0);
    EXPECT_EQ(run.heard("onFocusMouseUp"), 0);
    EXPECT_EQ(run.heard("onFocusLayoutObject"), 0);
}

TEST_F(LayoutObjectTest, APressSelectsWithOneFrameAndTheReleaseIsAnnounced) {
    run.enterLayoutMode();
    run.tap(left().transform().position());
    EXPECT_EQ(run.layout().getFocusLayoutObject(), &left());
    EXPECT_EQ(run.heard("onLayoutItem"), 1);
    EXPECT_EQ(run.heard("onFocusMouseUp"), 1);
    ASSERT_EQ(frames().size(), 1u);
    SceneObject& frame = *frames()[0];
    EXPECT_EQ(frame.transform().parent(), &left().transform());
    platform::Vector2 box = left().get<platform::BoxCollider2D>()->size;
    // The drag area's scale is half the collider's size on each axis: a box 3 wide and 2 high
    // gives 1.5 and 1.
    EXPECT_EQ(frame.findChild("DragArea")->transform().localScale(), (Vector3{box.x / 2, box.y / 2, 0}));

    run.layout().setFocusLayoutObject(nullptr);
    // The old frame is looked for only after another frame has run, since clearing the focus need
    // not remove it on the spot.
    run.frames(1);
    EXPECT_TRUE(frames().empty());
    run.tap(left().transform().position());
    EXPECT_EQ(frames().size(), 1u) << "selected again: one frame, not two";
}

// The release is announced even though the press selected nothing, so a listener to
// "onFocusMouseUp" must be ready for an empty focus.
TEST_F(LayoutObjectTest, WithTheShopOpenAPressSelectsNothingButItsEndIsAnnounced) {
    run.enterLayoutMode();
    run.layout().setState(LayoutManager::State::SHOP);
    run.tap(left().transform().position());
    EXPECT_EQ(run.layout().getFocusLayoutObject(), nullptr);
    EXPECT_EQ(run.heard("onLayoutItem"), 0);
    EXPECT_EQ(run.heard("onFocusMouseUp"), 1);
    EXPECT_FALSE(run.dump("layout")["sort_panel"]) << "with nothing selected the controls do nothing";
}

TEST_F(LayoutObjectTest, WhileOneIsSelectedAnotherIsNeitherSelectedNorMoved) {
    run.enterLayoutMode();
    run.tap(left().transform().position());
    // The drag begins on the right decoration while the left one holds the focus; the right one
    // must stay at its starting place.
    run.drag(right().transform().position(), {1.5f, 2, 0});
    EXPECT_EQ(run.layout().getFocusLayoutObject(), &left());
    EXPECT_EQ(right().transform().position(), (Vector3{1.5f, 0, 0}));
    EXPECT_EQ(run.heard("onLayoutItem"), 1);
}

TEST_F(LayoutObjectTest, DraggingStopsAtTheTanksEdgesAndGoesOnSmoothlyFromThere) {
    run.enterLayoutMode();
    // Far right, then one unit back left: it follows from the edge at once.
    run.dragThrough({{-1.5f, 0, 0}, {5, 0, 0}, {4, 0, 0}});
    EXPECT_NEAR(left().transform().position().x, 2, 1e-3);
    run.dragThrough({{2, 0, 0}, {6, 0, 0}});
    EXPECT_NEAR(left().transform().position().x, 3, 1e-4);
    run.dragThrough({{3, 0, 0}, {3, -9, 0}, {3, -8, 0}});
    EXPECT_NEAR(left().transform().position().y, -4, 1e-3);
    run.dragThrough({{3, -4, 0}, {3, -9, 0}});
    EXPECT_NEAR(left().transform().position().y, -5, 1e-4);
    EXPECT_FLOAT_EQ(left().transform().position().z, 0);
}

// The tint fades from white (1) to grey (0.5) in about 60 frames and back in about as many. The
// checks fall roughly 20, 60 and 110 frames after the press: on the way down, at the bottom, and
// well on the way up.
TEST_F(LayoutObjectTest, TheSelectionPulsesAndStopsWhereItIsWhenCleared) {
    run.enterLayoutMode();
    run.tap(left().transform().position());
    auto& renderer = *left().get<platform::SpriteRenderer>();
    run.frames(20);
    float mid = renderer.color.r;
    EXPECT_LT(mid, 1);
    EXPECT_GT(mid, 0.5f);
    EXPECT_FLOAT_EQ(renderer.color.g, mid);
    run.frames(40);
    EXPECT_NEAR(renderer.color.r, 0.5f, 0.02f) << "grey after a second";
    run.frames(50);
    EXPECT_GT(renderer.color.r, 0.8f) << "and on its way back to white";
    run.layout().setFocusLayoutObject(nullptr);
    // Clearing the focus leaves the tint where it was, so the value is taken right after it and
    // compared 30 frames later.
    float stopped = renderer.color.r;
    run.frames(30);
    EXPECT_FLOAT_EQ(renderer.color.r, stopped);
}

TEST_F(LayoutObjectTest, EverySelectionIsAnnouncedEvenTheSameOne) {
    run.layout().setFocusLayoutObject(&left());
    run.layout().setFocusLayoutObject(&left());
    run.layout().setFocusLayoutObject(nullptr);
    EXPECT_EQ(run.heard("onFocusLayoutObject"), 3);
}

// Numbers 1 to 3 and 10 to 13 each give exactly one effect, and 12 and 13 add an eel of kind 1 and
// 0 as well. The others in the table (0, 4, 9 and 14) lie just outside those two ranges and must
// add nothing.
TEST(LayoutObjectPresetTest, EachIdlePresetAddsItsEffectWithItsAmountAndSpeed) {
    enum Kind { NONE, JELLY, SWAY };
    struct Case {
        int animation_type;
        Kind kind;
        float amount, speed;
        int eel;  // -1: none, else the kind
    } cases[] = {
        {1, JELLY, 2, 0.15f, -1},    {2, SWAY, 2.4f, 0.7f, -1},   {3, SWAY, 4, 0.1f, -1},
        {10, JELLY, 1.5f, 0.1f, -1}, {11, JELLY, 1.5f, 0.1f, -1}, {12, SWAY, 4, 0.5f, 1},
        {13, SWAY, 4, 0.5f, 0},      {0, NONE, 0, 0, -1},         {4, NONE, 0, 0, -1},
        {9, NONE, 0, 0, -1},         {14, NONE, 0, 0, -1},
    };
    marlo::test::TestContext t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation_type);
        // Each case gets a new object, so an effect from an earlier case cannot be found by a
        // later one.
        SceneObject& obj = t.ctx().scene().create("Decoration");
        obj.add<platform::SpriteRenderer>();
        obj.add<LayoutObject>().setLayoutAnimation(c.animation_type);
        const platform::SpriteEffect* effect = obj.get<platform::SpriteEffect>();
        ASSERT_EQ(effect != nullptr, c.kind != NONE);
        EXPECT_EQ(obj.getAll<platform::SpriteEffect>().size(), c.kind == NONE ? 0u : 1u);
        if (effect) {
            EXPECT_EQ(obj.get<platform::JellyWobble>() != nullptr, c.kind == JELLY);
            EXPECT_FLOAT_EQ(effect->amount, c.amount);
            EXPECT_FLOAT_EQ(effect->speed, c.speed);
        }
        const Anago* eel = obj.get<Anago>();
        ASSERT_EQ(eel != nullptr, c.eel >= 0);
        if (eel) {
            EXPECT_EQ(static_cast<int>(eel->AnimalType), c.eel);
            // No frame is run in this test, so param.type must already be set when
            // setLayoutAnimation() returns.
            EXPECT_EQ(static_cast<int>(eel->param.type), c.eel);
        }
    }
}

}  // namespace
