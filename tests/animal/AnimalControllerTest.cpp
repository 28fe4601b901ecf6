/*
 * Checks the animal's controller mostly by calling its methods directly: arrival, turning and
 * swimming, choice of targets, drawing order, mirroring, the place of the mouth and the answer to
 * taps. Each test builds its own AnimalTankRun, so no animal is carried over from one to the next.
 * The AudioControlService is shared, so the tests that look at sounds take its record once before
 * they tap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "animal/AnimalTankRun.h"
#include "platform/core/Context.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AudioControlService.h"

namespace {

using marlo::test::AnimalTankRun;
using platform::Vector3;

// The controller held still, so the test alone moves it with the last frame's time.
void holdStill(AnimalTankRun& run, float dt) {
    // Disabled before the frame runs, or the controller would move the animal during that frame.
    run.controller->setEnabled(false);
    run.t.frames(1, dt);
}

TEST(AnimalControllerTest, StartsAtTheCentreInFrontOfEverythingAndWanders) {
    AnimalTankRun run;
    EXPECT_EQ(run.animal->transform().position(), Vector3::zero());
    EXPECT_EQ(run.controller->getSortingOrder(), 100);
    EXPECT_EQ(run.controller->stateName(), "Normal");
    EXPECT_FLOAT_EQ(run.animal->transform().localScale().y, run.grow->getScale());
}

TEST(AnimalControllerTest, ArrivalRadiusGrowsWithTheScale) {
    struct Case {
        float scale, distance;
        bool arrived;
    };
    AnimalTankRun run;
    // The distances lie on either side of the square root of 0.1 times the scale: about 0.122 for
    // scale 0.15 and 0.447 for scale 2.
    for (const Case& c :
         {Case{0.15f, 0.12f, true}, Case{0.15f, 0.13f, false}, Case{2, 0.44f, true}, Case{2, 0.45f, false}}) {
        run.animal->transform().setLocalScale({c.scale, c.scale, 0});
        EXPECT_EQ(run.controller->hasArrived({0, c.distance, 0}), c.arrived) << c.scale << " " << c.distance;
    }
}

TEST(AnimalControllerTest, MoveTurnsAtItsRateSwimsForwardAndSetsThePlayback) {
    struct Case {
        float speed;
        bool fast;
        float turned, playback;
    };
    // The target is straight to the left: 90 degrees away from the head.
    for (const Case& c : {Case{0.2f, false, 0.9f, 0.5f}, Case{0.6f, false, 2.7f, 1.2f},
                          Case{0.7f, true, 6.3f, 1.4f}, Case{1, false, 4.5f, 1.5f}}) {
        SCOPED_TRACE(c.speed);
        AnimalTankRun run;
        holdStill(run, 0.1f);
        run.controller->move({-10, 0, 0}, c.speed, c.fast);
        EXPECT_NEAR(run.animal->transform().rotation(), c.turned, 1e-3);
        EXPECT_NEAR(run.animal->transform().position().magnitude(), 0.1f * c.speed, 1e-5);
        EXPECT_LT(run.animal->transform().position().x, 0);
        EXPECT_FLOAT_EQ(run.animal->get<platform::Animator>()->speed, c.playback);
    }
}

TEST(AnimalControllerTest, MoveForwardKeepsTheHeading) {
    AnimalTankRun run;
    holdStill(run, 0.5f);
    // At -90 degrees the head points along +x, so 0.4 a second for 0.5 seconds gives x = 0.2 and
    // leaves y alone.
    run.animal->transform().setRotation(-90);
    run.controller->moveForward(0.4f);
    EXPECT_NEAR(run.animal->transform().position().x, 0.2f, 1e-5);
    EXPECT_NEAR(run.animal->transform().position().y, 0, 1e-5);
    EXPECT_FLOAT_EQ(run.animal->transform().rotation(), -90);
}

TEST(AnimalControllerTest, TargetPickersStayInTheirBounds) {
    AnimalTankRun run;
    // Off the centre, so that bounds around the animal can be told from bounds around the tank:
    // reaction targets lie around (1, -2), random ones around the origin.
    run.animal->transform().setPosition({1, -2, 0});
    for (int i = 0; i < 200; ++i) {
        Vector3 r = run.controller->getRandomPosition();
        EXPECT_TRUE(std::fabs(r.x) <= 2 && std::fabs(r.y) <= 5 && r.z == 0) << r.x << "," << r.y;
        Vector3 q = run.controller->getReactionPosition();
        EXPECT_TRUE(std::fabs(q.x - 1) <= 1.5f && std::fabs(q.y + 2) <= 0.3f) << q.x << "," << q.y;
    }
    EXPECT_EQ(run.controller->getCameraOutPosition(), Vector3(5, -2, 0));
}

TEST(AnimalControllerTest, WithoutDecorationsTheLayerIsDrawnFromMinusOneToOne) {
    AnimalTankRun run;
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        run.controller->changeOrderInLayer();
        seen.insert(run.controller->getSortingOrder());
    }
    // Comparing whole sets checks two things: no order outside -1 to 1 was drawn, and all three
    // were.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    run.controller->changeMaxOrderInLayer();
    EXPECT_EQ(run.controller->getSortingOrder(), 100);
}

TEST(AnimalControllerTest, GrowingKeepsTheMirroring) {
    AnimalTankRun run;
    run.controller->flip(Vector3::zero());
    // Adds no fullness, so the size should stay the same while the mirrored x keeps its minus
    // sign.
    run.grow->attachFullness(0);
    Vector3 s = run.animal->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, -run.grow->getScale());
    EXPECT_FLOAT_EQ(s.y, run.grow->getScale());
}

TEST(AnimalControllerTest, TheMouthTargetPutsTheMouthOnThePoint) {
    AnimalTankRun run;
    // A turned body shows that the mouth's offset is turned along with it; upright, a fixed offset
    // would pass as well.
    run.animal->transform().setRotation(30);
    Vector3 body = run.controller->convertPosFromMouse({1, 1, 0});
    run.animal->transform().setPosition(body);
    Vector3 mouth = run.controller->mouseObj->transform().position();
    EXPECT_NEAR(mouth.x, 1, 1e-5);
    EXPECT_NEAR(mouth.y, 1, 1e-5);
}

TEST(AnimalControllerTest, TapsOnTheWaterPlayOneOfTheSixNotes) {
    AnimalTankRun run;
    // Drops what was played before, so that only the notes of these taps are collected.
    AudioControlService::Instance().takePlayedSe();
    std::set<std::string> notes;
    for (int i = 0; i < 60; ++i) {
        run.tap(nullptr, {1, 1, 0});
        EXPECT_EQ(run.controller->stateName(), "Follow");
        for (const std::string& se : AudioControlService::Instance().takePlayedSe())
            notes.insert(se);
    }
    // The set drops repeats, so it matches only if each of the six notes came up in the sixty taps
    // and no other sound did.
    EXPECT_EQ(notes, (std::set<std::string>{"C", "E", "F", "G", "B", "C+"}));
}

TEST(AnimalControllerTest, ATapOnTheAnimalReactsSilentlyADoubleTapDoesNothing) {
    AnimalTankRun run;
    AudioControlService::Instance().takePlayedSe();
    run.tap(run.animal, run.animal->transform().position(), false);
    EXPECT_EQ(run.controller->stateName(), "Normal");
    run.tap(nullptr, {1, 1, 0}, false);
    EXPECT_EQ(run.controller->stateName(), "Normal");
    // The single tap comes last, since it changes the state that the two checks before it expect
    // to be Normal. The empty record then covers all three taps.
    run.tap(run.animal, run.animal->transform().position());
    EXPECT_EQ(run.controller->stateName(), "Reaction");
    EXPECT_TRUE(AudioControlService::Instance().takePlayedSe().empty());
}

}  // namespace
