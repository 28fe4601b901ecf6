/*
 * Drives the gesture manager with simulated presses and checks the notifications it posts. The
 * fixture puts a camera, the manager and a recorder in a scene; tests press at screen points
 * converted from world points and read the recorder's list in order of arrival. Three outcomes are
 * covered: water is reported on the press, an object waits for a possible second tap, and a
 * control swallows the tap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "animal/GestureManager.h"
#include "core/NotificationNames.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
using TYPE = GestureManager::TYPE;

namespace {

class GestureRecorder : public platform::Component {
public:
    struct Seen {
        SceneObject* gameObject;
        Vector3 vector3;
        TYPE type;
    };
    std::vector<Seen> seen;

    void awake() override { observe(Notifications::GESTURE, &GestureRecorder::onGesture); }
    void onGesture(const platform::Notification& n) {
        auto object = n.get<SceneObject*>("gameObject");
        auto at = n.get<Vector3>("vector3");
        auto type = n.get<TYPE>("type");
        // This tests for presence, not for a null object: a water tap carries a null gameObject
        // and must still pass. When a key is missing, the assertion returns before push_back, so
        // nothing is recorded.
        ASSERT_TRUE(object && at && type) << "every key is present with its agreed type";
        seen.push_back({*object, *at, *type});
    }
};

class GestureManagerTest : public marlo::test::UiFixture {
protected:
    GestureManagerTest() {
        SceneObject& cam = scene().create("Main Camera");
        cam.setTag(platform::Camera::MAIN_TAG);
        camera = &cam.add<platform::Camera>();
        scene().create("GestureManager").add<GestureManager>();
        recorder = &scene().create("Recorder").add<GestureRecorder>();
        t.frames(1);
    }

    SceneObject& creature(const char* name, Vector3 at) {
        SceneObject& obj = scene().create(name);
        obj.transform().setPosition(at);
        // A box one unit wide reaches half a unit from its centre, so creatures three units apart
        // can't both be hit by one press.
        obj.add<platform::BoxCollider2D>([](platform::BoxCollider2D& c) { c.size = {1, 1}; });
        return obj;
    }
    Vector2 screenOf(Vector3 world) { return camera->worldToScreenPoint(world); }
    void tapWorld(Vector3 world) { tap(screenOf(world)); }

    platform::Camera* camera = nullptr;
    GestureRecorder* recorder = nullptr;
};

TEST_F(GestureManagerTest, TapOnWaterIsReportedAtOnceAtTheTappedPoint) {
    down(screenOf({1, 2, 0}));
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].gameObject, nullptr);
    EXPECT_NEAR(recorder->seen[0].vector3.x, 1, 0.02f);
    EXPECT_NEAR(recorder->seen[0].vector3.y, 2, 0.02f);
    EXPECT_EQ(recorder->seen[0].vector3.z, 0);
    EXPECT_EQ(recorder->seen[0].type, TYPE::SINGLE);
    up(screenOf({1, 2, 0}));
    t.frames(10);
    EXPECT_EQ(recorder->seen.size(), 1u);
}

TEST_F(GestureManagerTest, SingleTapOnAnObjectWaitsThenReportsItsPosition) {
    SceneObject& animal = creature("Animal", {0.5f, -1, 0});
    // 0.3 off on both axes is still within the box's half-unit reach. The report must carry the
    // object's position, not this point.
    down(screenOf({0.8f, -0.7f, 0}));  // off the object's centre
    EXPECT_TRUE(recorder->seen.empty()) << "waits for a possible second tap";
    up(screenOf({0.8f, -0.7f, 0}));
    t.frames(3);  // a little past 0.05 s
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].gameObject, &animal);
    EXPECT_EQ(recorder->seen[0].vector3, (Vector3{0.5f, -1, 0}));
    EXPECT_EQ(recorder->seen[0].type, TYPE::SINGLE);
    t.frames(10);
    EXPECT_EQ(recorder->seen.size(), 1u);
}

TEST_F(GestureManagerTest, TwoQuickTapsOnTheSameObjectAreOneDouble) {
    SceneObject& animal = creature("Animal", {0, 0, 0});
    tapWorld({0, 0, 0});
    // The double is reported on this press, without waiting for the release, and at the object's
    // position rather than the point 0.2 away.
    down(screenOf({0.2f, 0.2f, 0}));  // 2 frames later, well inside the window
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].gameObject, &animal);
    EXPECT_EQ(recorder->seen[0].vector3, (Vector3{0, 0, 0}));
    EXPECT_EQ(recorder->seen[0].type, TYPE::DOUBLE);
    t.frames(10);
    EXPECT_EQ(recorder->seen.size(), 1u) << "no single follows the double";
}

TEST_F(GestureManagerTest, TapsFurtherApartThanTheWindowAreTwoSingles) {
    creature("Animal", {0, 0, 0});
    tapWorld({0, 0, 0});
    // Three frames are enough to release a waiting single, so five put the first report out before
    // the second tap begins.
    t.frames(5);
    tapWorld({0, 0, 0});
    t.frames(5);
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[0].type, TYPE::SINGLE);
    EXPECT_EQ(recorder->seen[1].type, TYPE::SINGLE);
}

TEST_F(GestureManagerTest, TapOnAnotherObjectReplacesThePendingOne) {
    creature("Chest", {-1.5f, 0, 0});
    SceneObject& visitor = creature("Visitor", {1.5f, 0, 0});
    down(screenOf({-1.5f, 0, 0}));
    // This press lands while the chest's tap is still waiting; that tap is dropped, not reported
    // early.
    down(screenOf({1.5f, 0, 0}));
    t.frames(5);
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].gameObject, &visitor);
    EXPECT_EQ(recorder->seen[0].type, TYPE::SINGLE);
}

TEST_F(GestureManagerTest, WaterTapLeavesAPendingObjectTapWaiting) {
    SceneObject& animal = creature("Animal", {0, 0, 0});
    tapWorld({0, 0, 0});
    // Three units up is clear of the box, whose top is at 0.5. The water report overtakes the
    // animal's, so arrival order differs from tap order.
    down(screenOf({0, 3, 0}));
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].gameObject, nullptr);
    t.frames(3);
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[1].gameObject, &animal);
    EXPECT_EQ(recorder->seen[1].type, TYPE::SINGLE);
}

TEST_F(GestureManagerTest, TapOnAControlPostsNothingAndCancelsThePendingTap) {
    SceneObject& root = canvas("Canvas");
    SceneObject& food = panel("FoodButton", root, {0, -400}, {200, 100});
    food.add<platform::Button>();
    creature("Animal", {0, 0, 0});
    t.frames(1);
    platform::Rect r = screenRect(food);
    Vector2 onButton{r.x + r.width / 2, r.y + r.height / 2};
    // Without the control this would be a water tap, posted at once.
    tapWorld({0, 0, 0});
    // Two reports could slip out here: the animal's pending single and a water tap under the
    // button. The empty list rules out both.
    tap(onButton);
    t.frames(10);
    EXPECT_TRUE(recorder->seen.empty());
}

TEST_F(GestureManagerTest, AnObjectGoneBeforeItsTapFiresIsNotReported) {
    SceneObject& visitor = creature("Visitor", {0, 0, 0});
    down(screenOf({0, 0, 0}));
    // Destroyed while its tap is still waiting; a report now would hand listeners a pointer to an
    // object that is gone.
    scene().destroy(visitor);
    t.frames(5);
    EXPECT_TRUE(recorder->seen.empty());
}

}  // namespace
