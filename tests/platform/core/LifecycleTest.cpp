/*
 * Runs a scene frame by frame and checks when components wake, start and update, when objects can
 * be found, and when handles go empty. The tests build objects through the scene of a fresh
 * TestContext, step it with frames(n) and compare what the probes wrote. Probe components append
 * to the one global list g_calls, so the order of its entries is the order of the calls. Later
 * tests cover transforms under a parent, activity inherited from above, and handles that outlive
 * their run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

std::vector<std::string> g_calls;

struct Probe : Component {
    std::string label;
    void awake() override { g_calls.push_back("awake " + label); }
    void start() override { g_calls.push_back("start " + label); }
    void update() override { g_calls.push_back("update " + label); }
    void onDestroy() override { g_calls.push_back("destroy " + label); }
};

// The label is set in the function handed to add, which runs before awake; set after add returned,
// the awake entry would lack it.
Probe& addProbe(SceneObject& obj, const std::string& label) {
    return obj.add<Probe>([&](Probe& p) { p.label = label; });
}

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives each test, so entries of the previous one must go first.
    void SetUp() override { g_calls.clear(); }
    marlo::test::TestContext t;
    Scene& scene() { return t.ctx().scene(); }
};

TEST_F(LifecycleTest, EveryCreationBeforeAnyStartAndStartsInCreationOrder) {
    addProbe(scene().create("a"), "a");
    addProbe(scene().create("b"), "b");
    t.frames(1);
    // Awake runs inside add, so both awakes are there before the frame; the frame then runs both
    // starts ahead of either update.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"awake a", "awake b", "start a", "start b", "update a", "update b"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    SceneObject& obj = scene().create("late");
    obj.setActive(false);
    addProbe(obj, "late");
    t.frames(1);
    // Neither adding the component nor a whole frame wakes anything on an inactive object.
    EXPECT_TRUE(g_calls.empty());
    obj.setActive(true);
    // Activation wakes the component within the call, without waiting for a frame.
    EXPECT_EQ(g_calls, std::vector<std::string>{"awake late"});
    t.frames(1);
    EXPECT_EQ(g_calls.back(), "update late");
}

TEST_F(LifecycleTest, DestroyedObjectIsInvisibleAtOnceAndFreedAtFrameEnd) {
    SceneObject& obj = scene().create("victim");
    obj.setTag("Player");
    Probe& probe = addProbe(obj, "v");
    Ref<Probe> ref(&probe);
    Ref<SceneObject> objRef(&obj);
    scene().destroy(obj);
    // No frame has run since destroy, so handles and lookups must already treat the object as
    // gone.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(scene().find("victim"), nullptr);
    EXPECT_EQ(scene().findWithTag("Player"), nullptr);
    EXPECT_EQ(scene().findOf<Probe>(), nullptr);
    t.frames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "update v"), 0);
    // The slot is reused by a new object; the old handle must not see it.
    SceneObject& other = scene().create("other");
    EXPECT_FALSE(objRef);
    EXPECT_EQ(scene().find("other"), &other);
}

TEST_F(LifecycleTest, FindsByPathChildAndTypeSkipInactive) {
    SceneObject& canvas = scene().create("Canvas");
    SceneObject& view = scene().create("StatusView", &canvas);
    SceneObject& label = scene().create("Text", &view);
    addProbe(label, "l");
    EXPECT_EQ(scene().findPath("Canvas/StatusView/Text"), &label);
    EXPECT_EQ(canvas.findChild("StatusView/Text"), &label);
    // A scene path begins at an object without a parent, and StatusView has one; findChild above
    // is relative to the canvas instead.
    EXPECT_EQ(scene().findPath("StatusView/Text"), nullptr);
    view.setActive(false);
    // Text itself is still active; the inactive StatusView above it is enough to hide it from both
    // lookups.
    EXPECT_EQ(scene().findPath("Canvas/StatusView/Text"), nullptr);
    EXPECT_EQ(scene().findOf<Probe>(), nullptr);
}

TEST_F(LifecycleTest, SceneChangeKeepsOnlyMarkedObjects) {
    SceneObject& kept = scene().create("Brell.NetworkService");
    scene().keepAcrossScenes(kept);
    scene().create("GameUtil");
    scene().changeScene();
    t.frames(1);
    EXPECT_NE(scene().find("Brell.NetworkService"), nullptr);
    EXPECT_EQ(scene().find("GameUtil"), nullptr);
}

TEST_F(LifecycleTest, ChildTransformFollowsParent) {
    SceneObject& parent = scene().create("p");
    SceneObject& child = scene().create("c", &parent);
    parent.transform().setPosition({1, 2, 0});
    parent.transform().setRotation(90);
    parent.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 0, 0});
    // Local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by the
    // parent's (1, 2, 0), which gives (1, 4, 0).
    Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    // Setting a world position has to undo the parent's move, turn and scale to find the local
    // one; reading it back shows that it did.
    child.transform().setPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 0, 1e-5);
    // Up is (0, 1, 0) turned by the parent's 90 degrees, so it points along negative x.
    EXPECT_NEAR(child.transform().up().x, -1, 1e-5);
}

}  // namespace

TEST_F(LifecycleTest, HandlesReadNoneOnceTheirRunHasEnded) {
    Ref<SceneObject> objRef(&scene().create("kept"));
    Ref<Probe> probeRef(&addProbe(scene().create("probe"), "p"));
    // Shows the handle was live before the relaunch, so that reading none afterwards means
    // something.
    ASSERT_TRUE(objRef);
    t.relaunch();
    // The old run's memory is gone; its handles must not look into it.
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.get(), nullptr);
}

namespace {

// What an object knows of its place in the hierarchy follows every change at once: activation
// anywhere above it, a new parent, destruction.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeAbove) {
    SceneObject& top = scene().create("top");
    SceneObject& middle = scene().create("middle", &top);
    SceneObject& leaf = scene().create("leaf", &middle);
    SceneObject& elsewhere = scene().create("elsewhere");
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafActive;
    } steps[] = {
        {"as made", [] {}, true},
        {"top off", [&] { top.setActive(false); }, false},
        {"moved out from under it", [&] { middle.transform().setParent(&elsewhere.transform()); }, true},
        {"new parent off", [&] { elsewhere.setActive(false); }, false},
        {"new parent on", [&] { elsewhere.setActive(true); }, true},
        {"itself off", [&] { leaf.setActive(false); }, false},
        {"itself on", [&] { leaf.setActive(true); }, true},
        {"parent destroyed", [&] { scene().destroy(middle); }, false},
    };
    // The steps build on each other: top stays off from the second step on, so leaf is active
    // later only because middle has moved under elsewhere.
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(leaf.activeInHierarchy(), s.leafActive) << s.what;
    }
}

// A component that is disabled when it could start starts once enabled; one without an update of
// its own is still started and destroyed like any other.
TEST_F(LifecycleTest, ADisabledComponentStartsOnceEnabled) {
    Probe& late = addProbe(scene().create("late"), "late");
    late.setEnabled(false);
    struct Quiet : Component {
        void start() override { g_calls.push_back("start quiet"); }
    };
    scene().create("quiet").add<Quiet>();
    t.frames(2);
    // Late woke in add, before it was disabled, but two frames bring it no start or update. Quiet
    // starts once, not once a frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake late", "start quiet"}));
    g_calls.clear();
    late.setEnabled(true);
    t.frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start late", "update late"}));
}

}  // namespace
