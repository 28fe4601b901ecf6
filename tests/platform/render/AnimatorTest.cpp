/*
 * Steps a sprite animator with a fixed time step and checks which frame its renderer shows. The
 * fixture builds one object with a looping state, a one-shot that holds and a one-shot that leads
 * on, plus triggers that name them. Tests then mix triggers, play() and speed changes with
 * frames(), and read both the frame index and the sprite.
 */
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

// dt = 1/16 s and 8 frames a second: each frame shows for exactly two updates at speed 1.
constexpr float DT = 1.0f / 16;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The renderer is added before the animator because the first sprite must be on it as soon
        // as the animator is created.
        SceneObject& obj = t.ctx().scene().create("Treasure");
        renderer = &obj.add<SpriteRenderer>();
        animator = &obj.add<Animator>([&](Animator& a) {
            // The values after the frames are the rate, whether the state loops, and the state to
            // go to at the end. With neither a loop nor a next state, the last frame stays.
            a.addState({"Idle", {&f[0], &f[1], &f[2], &f[3]}, 8, true, ""});
            a.addState({"Open", {&f[4], &f[5]}, 8, false, ""});
            a.addState({"Bounce", {&f[6], &f[7]}, 8, false, "Idle"});
            a.addTrigger("Open", "Open");
            a.addTrigger("Bounce", "Bounce");
            a.addTrigger("Calm", "Idle");
        });
    }
    marlo::test::TestContext t;
    // Member initializers run before the constructor body, so the sprites exist when the states
    // take their addresses.
    Sprite f[8] = {{"f0", "f0", {1, 1}}, {"f1", "f1", {1, 1}}, {"f2", "f2", {1, 1}}, {"f3", "f3", {1, 1}},
                   {"f4", "f4", {1, 1}}, {"f5", "f5", {1, 1}}, {"f6", "f6", {1, 1}}, {"f7", "f7", {1, 1}}};
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FirstStateShowsItsFirstFrameAtCreation) {
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(renderer->sprite, &f[0]);
}

struct SpeedCase {
    float speed;
    int updates;
    int frame;
};

TEST_F(AnimatorTest, PlaybackSpeedScalesTheFrameRateAndLoops) {
    const SpeedCase cases[] = {
        {1, 1, 0}, {1, 2, 1}, {1, 7, 3},    {1, 8, 0},  // loops after four frames
        {2, 1, 1}, {2, 3, 3}, {0.5f, 3, 0}, {0.5f, 4, 1}, {0, 10, 0}, {-1, 10, 0},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.updates << " updates");
        // play() restarts even the state already playing, so no case inherits progress from the
        // one before.
        animator->play("Idle");
        animator->speed = c.speed;
        t.frames(c.updates, DT);
        EXPECT_EQ(animator->frameIndex(), c.frame);
        EXPECT_EQ(renderer->sprite, &f[c.frame]);
    }
}

TEST_F(AnimatorTest, SpeedChangesTakeEffectFromTheCurrentPoint) {
    t.frames(3, DT);  // 1.5 frames into Idle
    animator->speed = 2;
    t.frames(1, DT);  // +1 frame
    EXPECT_EQ(animator->frameIndex(), 2);
}

TEST_F(AnimatorTest, TriggerSwitchesAtOnceAndAOneShotHoldsItsLastFrame) {
    t.frames(3, DT);
    // The new state and its sprite are in place when setTrigger() returns, without a frame in
    // between.
    animator->setTrigger("Open");
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_EQ(renderer->sprite, &f[4]);
    t.frames(10, DT);
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_EQ(renderer->sprite, &f[5]);
}

TEST_F(AnimatorTest, OneShotReturnsToItsNextState) {
    animator->setTrigger("Bounce");
    // Three updates are 1.5 frames, still on the second sprite; the fourth reaches 2.0, the end of
    // the state.
    t.frames(3, DT);
    EXPECT_EQ(renderer->sprite, &f[7]);
    t.frames(1, DT);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(renderer->sprite, &f[0]);
}

TEST_F(AnimatorTest, TriggerForThePlayingLoopDoesNotRestartIt) {
    t.frames(4, DT);
    EXPECT_EQ(animator->frameIndex(), 2);
    // A trigger, unlike play(), leaves a loop that is already running where it is.
    animator->setTrigger("Calm");
    EXPECT_EQ(animator->frameIndex(), 2);
}

TEST_F(AnimatorTest, UnknownTriggerIsLoggedAndChangesNothing) {
    // Empties the log so that the count below covers only the unknown trigger.
    t.ctx().log().take();
    animator->setTrigger("Close");
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(t.ctx().log().take().size(), 1u);
    EXPECT_FALSE(animator->play("Nope"));
}

}  // namespace
