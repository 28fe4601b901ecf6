/*
 * Follows the animal through its states over simulated time: from Normal to Eat when there is
 * food, IdleForward after the meal, ChangeLayer out of view and back to Normal, with taps leading
 * to Follow or Reaction. The tests drop food or tap, step the frames and compare state names, with
 * runUntilStateChanges giving the next state within a time limit. Steps are counted closely,
 * because a tap changes the state at once while food is noticed on a later frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "animal/AnimalTankRun.h"
#include "platform/core/Context.h"
#include "services/AudioControlService.h"

namespace {

using marlo::test::AnimalTankRun;
using platform::SceneObject;
using platform::Vector3;

constexpr float DT = 1.0f / 60;

Vector3 pos(AnimalTankRun& run) {
    return run.animal->transform().position();
}

TEST(AnimalStatesTest, OneMealThenOutOfViewAndBackOnAnotherLayer) {
    AnimalTankRun run;
    run.setFullness(50);
    run.t.frames(30);
    ASSERT_EQ(run.controller->stateName(), "Normal");
    run.dropFood();
    run.t.frames(1);
    EXPECT_EQ(run.controller->stateName(), "Eat");

    ASSERT_EQ(run.runUntilStateChanges(30), "IdleForward");
    EXPECT_FALSE(run.food->isFoodExist());
    // One piece is worth about 10, so 50 becomes 60, with 0.1 of slack.
    EXPECT_GE(run.grow->param.fullness, 59.9f);

    // Straight on without turning: fast for the first second, slower after.
    float heading = run.animal->transform().rotation();
    Vector3 a = pos(run);
    run.t.seconds(0.5, DT);
    // 0.4 in half a second is a speed of 0.8. The second sample starts 1.5 seconds in, well past
    // the change, and expects half that speed.
    EXPECT_NEAR(Vector3::distance(a, pos(run)), 0.4f, 0.02f);
    run.t.seconds(1, DT);
    a = pos(run);
    run.t.seconds(0.5, DT);
    EXPECT_NEAR(Vector3::distance(a, pos(run)), 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(run.animal->transform().rotation(), heading);
    ASSERT_EQ(run.runUntilStateChanges(1.1), "ChangeLayer");

    float maxX = -100;
    // The x scale turns negative when the animal is mirrored for the way back, so the loop covers
    // just the way out. The time check keeps it from running forever.
    while (run.controller->stateName() == "ChangeLayer" && run.animal->transform().localScale().x > 0) {
        run.t.frames(1, DT);
        maxX = std::max(maxX, pos(run).x);
        ASSERT_LT(run.ctx().time().time(), 200) << "never got out of view";
    }
    EXPECT_GE(maxX, 5 - 0.1f);
    int order = run.controller->getSortingOrder();
    EXPECT_TRUE(order >= -1 && order <= 1) << order;

    ASSERT_EQ(run.runUntilStateChanges(60), "Normal");
    EXPECT_LT(run.animal->transform().localScale().x, 0);
    EXPECT_LT(std::fabs(pos(run).x), 1.0f + 0.02f);
}

TEST(AnimalStatesTest, ThreePiecesAreEatenWithoutLeavingEat) {
    AnimalTankRun run;
    run.setFullness(20);
    for (int i = 0; i < 3; ++i)
        run.dropFood();
    run.t.frames(1);
    ASSERT_EQ(run.controller->stateName(), "Eat");
    // The first change of state must already be the end of the meal, so Eat lasted through all
    // three pieces: 20 + 3 * 10 = 50.
    ASSERT_EQ(run.runUntilStateChanges(30), "IdleForward");
    EXPECT_EQ(run.food->getFoodCount(), 0);
    EXPECT_GE(run.grow->param.fullness, 49.9f);
}

TEST(AnimalStatesTest, AChasedPieceLostOnTheFloorEndsTheMealButTheNextStartsAtOnce) {
    AnimalTankRun run;
    run.setFullness(20);
    SceneObject& first = run.dropFood();
    SceneObject& second = run.dropFood();
    // From the centre this piece is 1 away and the other more than 5, which makes it the one that
    // is chased.
    first.transform().setPosition({0, 1, 0});
    second.transform().setPosition({2, 5, 0});
    run.t.frames(1);
    ASSERT_EQ(run.controller->stateName(), "Eat");
    // The chased piece drops out of reach, onto the floor.
    first.transform().setPosition({-2, -3.999f, 0});
    run.t.frames(2);
    EXPECT_EQ(run.controller->stateName(), "IdleForward");
    EXPECT_EQ(run.food->getFoodCount(), 1);
    run.t.frames(1);
    EXPECT_EQ(run.controller->stateName(), "Eat");
    // Fullness has hardly moved from 20, so the lost piece was not counted as eaten.
    EXPECT_NEAR(run.grow->param.fullness, 20, 0.01);
}

// Walks a meal through to the swim out of view.
void reachChangeLayer(AnimalTankRun& run) {
    run.dropFood();
    run.t.frames(1);
    // ASSERT returns from the function it stands in without a value, so this helper has to be
    // void.
    ASSERT_EQ(run.runUntilStateChanges(30), "IdleForward");
    ASSERT_EQ(run.runUntilStateChanges(4), "ChangeLayer");
}

TEST(AnimalStatesTest, ATapDuringTheLayerChangeSwimsThereAndGivesUpAfterTwentySeconds) {
    AnimalTankRun run;
    reachChangeLayer(run);
    AudioControlService::Instance().takePlayedSe();
    // Too far to reach: at 0.6 a second the animal covers about 12 units in 20 seconds, so only
    // the time limit can end Follow.
    run.tap(nullptr, {0, 40, 0});
    EXPECT_EQ(run.controller->stateName(), "Follow");
    EXPECT_EQ(AudioControlService::Instance().takePlayedSe().size(), 1u);
    Vector3 a = pos(run);
    // Together with the 0.2 seconds further down this brackets the limit: still Follow at 19.9
    // seconds, Normal by 20.1.
    run.t.seconds(19.9, DT);
    EXPECT_EQ(run.controller->stateName(), "Follow");
    EXPECT_LE(Vector3::distance(a, pos(run)), 0.6f * 19.9f + 0.01f);
    run.t.seconds(0.2, DT);
    EXPECT_EQ(run.controller->stateName(), "Normal");
}

TEST(AnimalStatesTest, ATapNearbyIsReachedBeforeGivingUp) {
    AnimalTankRun run;
    Vector3 target = pos(run) + Vector3{0, 1, 0};
    run.tap(nullptr, target);
    // Waiting 19 seconds stays below the 20 after which Follow gives up, so the change must come
    // from arriving.
    ASSERT_EQ(run.runUntilStateChanges(19), "Normal");
    EXPECT_LE(Vector3::distance(target, pos(run)), std::sqrt(0.1f * run.grow->getScale()) + 1e-3f);
}

TEST(AnimalStatesTest, ATapOnTheWaterWithFoodAroundStillEndsInEat) {
    AnimalTankRun run;
    run.dropFood();
    run.t.frames(1);
    run.tap(nullptr, {-1, -1, 0});
    EXPECT_EQ(run.controller->stateName(), "Follow");
    // Follow gives way to the food on the very next frame.
    run.t.frames(1);
    EXPECT_EQ(run.controller->stateName(), "Eat");
}

TEST(AnimalStatesTest, ATapOnTheEatingAnimalReactsWandersThenEatsAgain) {
    AnimalTankRun run;
    run.dropFood();
    run.t.frames(1);
    ASSERT_EQ(run.controller->stateName(), "Eat");
    run.tap(run.animal, pos(run));
    EXPECT_EQ(run.controller->stateName(), "Reaction");
    // The frames are stepped singly, because Reaction and Normal each last just one here before
    // the food draws the animal back.
    run.t.frames(1);
    EXPECT_EQ(run.controller->stateName(), "Normal");
    run.t.frames(1);
    EXPECT_EQ(run.controller->stateName(), "Eat");
}

}  // namespace
