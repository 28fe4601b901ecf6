/*
 * Tests box colliders in a real scene: which points a box contains, which collider a point picks,
 * and when trigger contacts begin and end. The fixture builds boxes and attaches probes that write
 * each enter and exit into one shared list of calls. Contacts are worked out when a frame runs, so
 * a test moves or changes objects, runs frames and then compares the list. Point and overlap
 * queries answer at once, without a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

// Records every trigger call on its object as "<label> enter|exit <other object>".
struct ContactProbe : Component {
    // Not owned; it points at the fixture's list. The handlers use it unchecked, so it must be set
    // before the first contact.
    std::vector<std::string>* log = nullptr;
    std::string label;
    bool destroySelfOnEnter = false;
    std::string onlyTag;  // hears only contacts with this tag when set
    void awake() override {
        // Read once in awake, so onlyTag must be set by then; a later change would have no effect
        // on what the probe hears.
        if (!onlyTag.empty()) hearContactsWith(onlyTag);
    }
    void onTriggerEnter2D(BoxCollider2D& other) override {
        log->push_back(label + " enter " + other.object().name());
        // Happens in the middle of telling a contact, so the object's later components and the
        // other object still have their turn ahead.
        if (destroySelfOnEnter) object().scene().destroy(object());
    }
    void onTriggerExit2D(BoxCollider2D& other) override {
        log->push_back(label + " exit " + other.object().name());
    }
};

class Physics2DTest : public ::testing::Test {
protected:
    Scene& scene() { return t.ctx().scene(); }
    Physics2D& physics() { return t.ctx().physics(); }
    // Size and trigger flag are set inside the add callback, so the collider has them before the
    // first frame looks for contacts.
    BoxCollider2D& box(const std::string& name, Vector3 at, Vector2 size = {1, 1}, bool trigger = false) {
        SceneObject& obj = scene().create(name);
        obj.transform().setPosition(at);
        return obj.add<BoxCollider2D>([&](BoxCollider2D& c) {
            c.size = size;
            c.isTrigger = trigger;
        });
    }
    ContactProbe& probe(BoxCollider2D& c, const std::string& label, const std::string& onlyTag = "") {
        // The fields are filled in the add callback because awake already reads onlyTag.
        return c.object().add<ContactProbe>([&](ContactProbe& p) {
            p.log = &calls;
            p.label = label;
            p.onlyTag = onlyTag;
        });
    }
    marlo::test::TestContext t;
    std::vector<std::string> calls;
};

struct PointCase {
    Vector2 point;
    bool inside;
};

TEST_F(Physics2DTest, PointOverlapFollowsOffsetScaleAndRotation) {
    BoxCollider2D& c = box("food", {1, 1, 0}, {1, 0.5f});
    // Scale acts on the offset as well as the size: the centre is at x = 1 + 0.5 * 2 = 2, the
    // width is 1 * 2 = 2 and the height 0.5 * 2 = 1.
    c.offset = {0.5f, 0};
    c.object().transform().setLocalScale({2, 2, 1});
    // World box: x from 1 to 3, y from 0.5 to 1.5; edges count.
    const PointCase plain[] = {{{2, 1}, true},      {{1, 0.5f}, true},   {{3, 1.5f}, true},
                               {{0.99f, 1}, false}, {{2, 1.51f}, false}, {{0, 0}, false}};
    for (const PointCase& p : plain) {
        SCOPED_TRACE(testing::Message() << p.point.x << "," << p.point.y);
        EXPECT_EQ(c.overlapsPoint(p.point), p.inside);
        EXPECT_EQ(physics().overlapPoint(p.point), p.inside ? &c : nullptr);
    }
    // Turned by 90 degrees about the object's position: x from 0.5 to 1.5, y from 1 to 3.
    c.object().transform().setRotation(90);
    // The offset turns with the object, which moves the centre from (2, 1) to (1, 2). That puts
    // (1, 2.9) inside, and the old centre outside.
    EXPECT_TRUE(c.overlapsPoint({1, 2.9f}));
    EXPECT_FALSE(c.overlapsPoint({2, 1}));
    Rect bounds = c.worldBounds();
    // The bounds follow the turned shape, so the former width of 2 is now the height. The
    // tolerance is for rounding in the rotation.
    EXPECT_NEAR(bounds.x, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.height, 2, 1e-5f);
}

TEST_F(Physics2DTest, MirroredAndDiagonalBoxesContainTheRightPoints) {
    BoxCollider2D& c = box("animal", {0, 0, 0});
    c.object().transform().setLocalScale({-1, 1, 0});  // the animal faces left
    EXPECT_TRUE(c.overlapsPoint({0.4f, 0.4f}));
    c.object().transform().setRotation(45);
    // Turned by 45 degrees, the unit box reaches about 0.707 along each axis, so (0.6, 0) is
    // inside. For (0.45, 0.45) the coordinates add up to 0.9, beyond 0.707, though the unturned
    // box would hold that point.
    EXPECT_TRUE(c.overlapsPoint({0.6f, 0}));
    EXPECT_FALSE(c.overlapsPoint({0.45f, 0.45f}));
    // A width of zero leaves no area, so not even the centre counts as inside.
    c.object().transform().setLocalScale({0, 1, 0});
    EXPECT_FALSE(c.overlapsPoint({0, 0}));
}

TEST_F(Physics2DTest, OverlapPointPicksTheColliderDrawnInFront) {
    BoxCollider2D& front = box("front", {0, 0, 0});
    front.object().add<SpriteRenderer>().sortingOrder = 5;
    BoxCollider2D& plain = box("plain", {0.2f, 0, 0}, {1, 1}, true);
    // The front box spans x from -0.5 to 0.5 and the plain one from -0.3 to 0.7: both hold 0.1,
    // while 0.6 is in the plain one alone.
    EXPECT_EQ(physics().overlapPoint({0.1f, 0}), &front);
    EXPECT_EQ(physics().overlapPoint({0.6f, 0}), &plain);
    front.object().get<SpriteRenderer>()->sortingOrder = 0;
    // A collider without a sprite competes as if its order were 0 on the default layer, hence the
    // tie.
    EXPECT_EQ(physics().overlapPoint({0.1f, 0}), &plain);  // a tie goes to the later one
    BoxCollider2D& back = box("back", {0, 0, 0});
    // The newest box would win a tie at order 0; the layer puts it behind the others in spite of
    // that.
    back.object().add<SpriteRenderer>().setSortingLayerName("Background");
    EXPECT_EQ(physics().overlapPoint({0.1f, 0}), &plain);
}

// The three boxes cover the same place and the latest wins, so switching off the winner in a
// different way each time must uncover the one before it.
TEST_F(Physics2DTest, OverlapPointSkipsInactiveDisabledAndDestroyed) {
    BoxCollider2D& a = box("a", {0, 0, 0});
    BoxCollider2D& b = box("b", {0, 0, 0});
    BoxCollider2D& c = box("c", {0, 0, 0});
    c.object().setActive(false);
    EXPECT_EQ(physics().overlapPoint({0, 0}), &b);
    b.setEnabled(false);
    EXPECT_EQ(physics().overlapPoint({0, 0}), &a);
    scene().destroy(a.object());
    // Asked before and after a frame: a destroyed object must drop out at once, not just when the
    // frame has removed it.
    EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
    t.frames(1);
    EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
}

// Leaving clears an entry in place and compacts the list later: whatever the order, the others
// stay, the later created still wins a tie and contacts still end in joining order.
TEST_F(Physics2DTest, CollidersLeavingInAnyOrderKeepTheRestInOrder) {
    // Oldest first, newest first and mixed. Every order takes five of the eight boxes and so
    // leaves three, for example 2, 4 and 5 in the last one.
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4}, {7, 6, 5, 4, 3}, {3, 0, 6, 1, 7}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order[0]);
        calls.clear();
        // Joins before the others, so it loses every tie at the shared point. It is also the one
        // trigger, which means the plain boxes make contacts with it but not with each other.
        BoxCollider2D& hunter = box("hunter", {0, 0, 0}, {1, 1}, true);
        probe(hunter, "h");
        std::vector<BoxCollider2D*> made;
        for (int i = 0; i < 8; ++i)
            made.push_back(&box("b" + std::to_string(i), {0, 0, 0}));
        t.frames(1);
        std::vector<bool> gone(made.size(), false);
        for (int k : order) {
            scene().destroy(made[k]->object());
            gone[k] = true;
            t.frames(1);
            // Finds the newest box still there, which must win the tie. The loop stops in time
            // because three boxes are left even after the last removal.
            int front = 7;
            while (gone[front])
                --front;
            EXPECT_EQ(physics().overlapPoint({0, 0}), made[front]);
        }
        // Drops the enter calls of the first frame, so that the list holds just what the move
        // causes.
        calls.clear();
        // Moves the hunter clear of all the boxes in one step, so the remaining contacts end in
        // the same frame and their order can be compared.
        hunter.object().transform().setPosition({5, 0, 0});
        t.frames(1);
        std::vector<std::string> exits;
        for (size_t i = 0; i < made.size(); ++i)
            if (!gone[i]) exits.push_back("h exit b" + std::to_string(i));
        EXPECT_EQ(calls, exits);
        // The next order reuses the same names and places, so whatever is left must be gone before
        // it starts.
        for (size_t i = 0; i < made.size(); ++i)
            if (!gone[i]) scene().destroy(made[i]->object());
        scene().destroy(hunter.object());
        t.frames(1);
    }
}

// A copy joins on its own: the original leaving takes nothing of the copy with it, and back.
TEST_F(Physics2DTest, ACopiedColliderJoinsAndLeavesOnItsOwn) {
    for (bool originalFirst : {true, false}) {
        SCOPED_TRACE(originalFirst);
        BoxCollider2D& original = box("original", {0, 0, 0});
        SceneObject& copied = t.ctx().instantiate(original.object());
        BoxCollider2D* copy = copied.get<BoxCollider2D>();
        ASSERT_NE(copy, nullptr);
        t.frames(1);
        // The copy joined later and so wins the tie, which also proves that it joined at all.
        EXPECT_EQ(physics().overlapPoint({0, 0}), copy);
        scene().destroy(originalFirst ? original.object() : copied);
        t.frames(1);
        EXPECT_EQ(physics().overlapPoint({0, 0}), originalFirst ? copy : &original);
        scene().destroy(originalFirst ? copied : original.object());
        t.frames(1);
        EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
    }
}

TEST_F(Physics2DTest, TriggerContactBeginsOnceAndEndsWhenApart) {
    BoxCollider2D& food = box("food", {0, 3, 0}, {0.2f, 0.2f}, true);
    BoxCollider2D& animal = box("Animal", {0, 0, 0});
    probe(food, "food");
    probe(food, "food2");  // every component of the object hears it
    probe(animal, "animal");
    t.frames(2);
    EXPECT_TRUE(calls.empty());

    // The food's lower edge is now at 0.55 - 0.1 = 0.45, below the animal's upper edge at 0.5.
    // Three frames of contact must give one enter call per probe.
    food.object().transform().setPosition({0, 0.55f, 0});
    t.frames(3);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"food enter Animal", "food2 enter Animal", "animal enter food"}));

    calls.clear();
    // Now below the animal: the food's upper edge is at -0.6 and the animal's lower edge at -0.5.
    food.object().transform().setPosition({0, -0.7f, 0});
    t.frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"food exit Animal", "food2 exit Animal", "animal exit food"}));
}

TEST_F(Physics2DTest, ContactNeedsATriggerAndTwoObjects) {
    BoxCollider2D& a = box("a", {0, 0, 0});
    BoxCollider2D& b = box("b", {0.5f, 0, 0});
    probe(a, "a");
    probe(b, "b");
    t.frames(1);
    // The boxes overlap from x = 0 to 0.5, but neither is a trigger, so there is no contact.
    EXPECT_TRUE(calls.empty());
    a.object().add<BoxCollider2D>().isTrigger = true;  // overlaps a's own box: no contact with itself
    t.frames(1);
    // The pair is told in joining order: b's box joined before a's trigger.
    EXPECT_EQ(calls, (std::vector<std::string>{"b enter a", "a enter b"}));
    calls.clear();
    // The second collider of the object is the trigger added above. Clearing the flag ends the
    // contact although the boxes still overlap.
    a.object().getAll<BoxCollider2D>()[1]->isTrigger = false;
    t.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b exit a", "a exit b"}));
}

TEST_F(Physics2DTest, TurnedBoxesMeetOnlyWhenTheirShapesDo) {
    BoxCollider2D& a = box("a", {0, 0, 0}, {1, 1}, true);
    BoxCollider2D& b = box("b", {0.9f, 0.9f, 0});
    probe(a, "a");
    // Axis-aligned, the corners overlap; turned 45 degrees, a's corner no longer reaches b.
    EXPECT_TRUE(a.overlaps(b));
    a.object().transform().setRotation(45);
    // The turned box reaches points where x + y is at most about 0.707, and b's nearest corner
    // (0.4, 0.4) adds up to 0.8. Their upright bounds still overlap, so a test of bounds alone
    // would report a contact here.
    EXPECT_FALSE(a.overlaps(b));
    t.frames(1);
    EXPECT_TRUE(calls.empty());
    // On the x axis a's corner reaches 0.707, past b's left edge at 0.4, so now the shapes meet.
    b.object().transform().setPosition({0.9f, 0, 0});
    t.frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"a enter b"});
}

TEST_F(Physics2DTest, EatenFoodDestroysItselfAndTheAnimalStillHearsTheContact) {
    BoxCollider2D& food = box("food", {0, 0, 0}, {0.2f, 0.2f}, true);
    BoxCollider2D& animal = box("Animal", {0, 0, 0});
    probe(food, "food").destroySelfOnEnter = true;
    probe(food, "after");  // comes after the handler that destroyed the object
    probe(animal, "animal");
    t.frames(1);
    // Once the food is destroyed, its later component gets no call, but the other side is still
    // told. That needs the food's collider and name to be usable until the call has returned.
    EXPECT_EQ(calls, (std::vector<std::string>{"food enter Animal", "animal enter food"}));
    calls.clear();
    // The destroyed food sends no exit to the animal in the frames that follow.
    t.frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(physics().overlapPoint({0, 0}), &animal);
}

TEST_F(Physics2DTest, DeactivationEndsAContactDestructionDropsIt) {
    BoxCollider2D& food = box("food", {0, 0, 0}, {1, 1}, true);
    BoxCollider2D& animal = box("Animal", {0, 0, 0});
    BoxCollider2D& other = box("other", {0, 0, 0});
    probe(food, "food");
    probe(animal, "animal");
    probe(other, "other");
    t.frames(1);
    calls.clear();

    // Deactivation tells both sides, the inactive object included, and the contact begins anew
    // once the object is active again.
    animal.object().setActive(false);
    t.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"food exit Animal", "animal exit food"}));
    calls.clear();
    animal.object().setActive(true);
    t.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"food enter Animal", "animal enter food"}));
    calls.clear();

    // The other box was in contact with the food trigger, yet neither of them hears an exit when
    // it is destroyed.
    scene().destroy(other.object());
    t.frames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Physics2DTest, ChildColliderFollowsTheParentsScale) {
    SceneObject& parent = scene().create("Animal");
    parent.transform().setLocalScale({0.15f, 0.15f, 0});
    SceneObject& child = scene().create("body", &parent);
    BoxCollider2D& body = child.add<BoxCollider2D>([](BoxCollider2D& c) { c.size = {4, 2}; });
    // 4 x 2 local units at scale 0.15: 0.6 x 0.3 in the world.
    EXPECT_TRUE(body.overlapsPoint({0.29f, 0.14f}));
    EXPECT_FALSE(body.overlapsPoint({0.31f, 0}));
    EXPECT_EQ(physics().overlapPoint({0.29f, 0.14f}), &body);
}

// Corners are kept between frames: every change on the way to the root must move them, seen
// after a first look has kept the old ones: a point outside the box before the change is inside
// after it.
TEST_F(Physics2DTest, KeptCornersFollowEveryChangeOnTheWayToTheRoot) {
    struct Change {
        const char* what;
        std::function<void(SceneObject& grand, SceneObject& parent, BoxCollider2D& box, SceneObject& other)>
            apply;
        // A point the default unit box around the origin does not hold, and which the changed box
        // must hold.
        Vector2 inside;
    };
    const std::vector<Change> changes = {
        {"grandparent moved",
         [](auto& g, auto&, auto&, auto&) {
             g.transform().setPosition({5, 0, 0});
         },
         {5, 0}},
        {"parent scaled",
         [](auto&, auto& p, auto&, auto&) {
             p.transform().setLocalPosition({1, 0, 0});
             // The box now spans x from 1 - 2 = -1 to 1 + 2 = 3, so 2.9 is just inside.
             p.transform().setLocalScale({4, 1, 1});
         },
         {2.9f, 0}},
        {"parent turned",
         [](auto&, auto& p, auto&, auto&) {
             // A square box looks the same after a quarter turn, so it is the move that brings the
             // point in: y then runs from 0.5 to 1.5.
             p.transform().setLocalPosition({0, 1, 0});
             p.transform().setLocalEulerAngles({0, 0, 90});
         },
         {0, 1.4f}},
        {"box resized",
         [](auto&, auto&, auto& b, auto&) {
             b.size = {6, 1};
         },
         {2.9f, 0}},
        {"box offset",
         [](auto&, auto&, auto& b, auto&) {
             b.offset = {0, -3};
         },
         {0, -3}},
        {"box re-parented",
         [](auto&, auto&, auto& b, auto& o) { b.transform().setParent(&o.transform()); },
         {-4, 0}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SceneObject& grand = scene().create("grand");
        SceneObject& parent = scene().create("parent", &grand);
        SceneObject& other = scene().create("other");
        other.transform().setPosition({-4, 0, 0});
        SceneObject& child = scene().create("child", &parent);
        BoxCollider2D& b = child.add<BoxCollider2D>();
        ASSERT_FALSE(b.overlapsPoint(change.inside));
        change.apply(grand, parent, b, other);
        EXPECT_TRUE(b.overlapsPoint(change.inside));
        scene().destroy(grand);
        // In the re-parenting case the child hangs under this object and not under grand, so both
        // trees have to go before the next change.
        scene().destroy(other);
        t.frames(1);
    }
}

// Food hears only the animal: two pieces on each other make no contact, a piece on the animal
// does, and a body whose own component hears everything reaches every component of the piece.
TEST_F(Physics2DTest, PairsThatNoComponentHearsMakeNoContact) {
    BoxCollider2D& a = box("a", {0, 0, 0}, {1, 1}, true);
    BoxCollider2D& b = box("b", {0.2f, 0, 0}, {1, 1}, true);
    // Neither piece has the Player tag, so although both are triggers and overlap, their own pair
    // must stay silent.
    probe(a, "a", "Player");
    probe(b, "b", "Player");
    BoxCollider2D& mute = box("mute", {0.1f, 0, 0}, {1, 1}, true);
    mute.object().setTag("Player");
    struct Quiet : Component {};  // overrides nothing, hears nothing
    mute.object().add<Quiet>();
    t.frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a enter mute", "b enter mute"}));

    calls.clear();
    // Neither a trigger nor tagged, but its probe hears everything, which is enough to make the
    // pairs. The tag filter decides whether a pair is made, not which handler is called: a and b
    // record the rock although they listen for Player.
    BoxCollider2D& rock = box("rock", {0, 0.5f, 0});
    probe(rock, "rock");
    t.frames(1);
    // Pairs come in joining order, and within a pair the earlier box is told first. The mute box
    // makes a contact too, but its component records nothing, so the rock's entry stands alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"a enter rock", "rock enter a", "b enter rock", "rock enter b",
                                               "rock enter mute"}));
}

// The grid only narrows which pairs are tested: any cell size gives the same calls in the same
// order, boxes on cell edges, turned, far off or spread over very many cells included.
TEST_F(Physics2DTest, TheCellSizeChangesNoContact) {
    // Builds the same scene, moves it the same way and returns the calls, so two runs can differ
    // through the cell size alone. The remainders of i mix triggers, angles from 0 to 45 degrees,
    // tags and filters.
    auto run = [&](float cell) {
        Context& ctx = t.ctx();
        ctx.physics().setCellSize(cell);
        std::vector<std::string> all;
        calls.clear();
        std::vector<SceneObject*> made;
        for (int i = 0; i < 24; ++i) {
            float x = -3 + 0.25f * i, y = (i % 5) * 0.5f - 1;
            BoxCollider2D& c =
                box("b" + std::to_string(i), {x, y, 0}, {0.3f + 0.1f * (i % 3), 0.4f}, i % 2 == 0);
            c.object().transform().setRotation(15.0f * (i % 4));
            probe(c, "b" + std::to_string(i), i % 3 == 0 ? "" : "Player");
            if (i % 4 == 0) c.object().setTag("Player");
            made.push_back(&c.object());
        }
        // With the smallest cell, 0.05, a box 400 wide stretches over about 8000 columns.
        BoxCollider2D& wide = box("wide", {0, 0, 0}, {400, 0.2f}, true);
        probe(wide, "wide");
        made.push_back(&wide.object());
        for (int frame = 0; frame < 40; ++frame) {
            for (size_t i = 0; i < made.size(); ++i) {
                Vector3 p = made[i]->transform().position();
                // A third of the boxes drift left, a third stay and a third drift right, and the
                // odd ones also sink. At 0.05 a frame that is 2 units sideways over 40 frames,
                // enough to start and end many contacts.
                made[i]->transform().setPosition({p.x + 0.05f * ((i % 3) - 1.0f), p.y - 0.04f * (i % 2), 0});
            }
            t.frames(1);
        }
        for (SceneObject* obj : made)
            scene().destroy(*obj);
        // Lets the removal finish, so the next run does not meet leftovers of this one.
        t.frames(1);
        // Returned as a copy, which the clearing at the start of the next run cannot touch.
        return calls;
    };
    // Cells this large separate next to nothing, so this run is the reference for the smaller
    // sizes.
    std::vector<std::string> single = run(1e6f);
    // Guards against an empty comparison: with hardly any contacts the runs would agree without
    // showing anything.
    EXPECT_GT(single.size(), 40u);
    for (float cell : {0.05f, 0.25f, 1.0f, 3.0f})
        EXPECT_EQ(run(cell), single) << cell;
}

}  // namespace
