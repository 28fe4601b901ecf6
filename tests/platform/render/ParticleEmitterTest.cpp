/*
 * Checks particles from emission to the draw list: how they move and age, and how they fade,
 * shrink and drift when drawn. The fixture supplies a main camera, which the renderer needs to
 * draw the world, and an emitter at (1, 2) with a speed of 1 to 2 and a lifetime of exactly 1
 * second. Tests emit, step time with frames(), and then read either the particles or the items
 * built by the renderer. Directions and speeds are random, so those tests check ranges instead of
 * exact values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitterTest() {
        SceneObject& cam = t.ctx().scene().create("Main Camera");
        cam.setTag(Camera::MAIN_TAG);
        cam.add<Camera>();
        SceneObject& obj = t.ctx().scene().create("TapEffect");
        obj.transform().setPosition({1, 2, 0});
        emitter = &obj.add<ParticleEmitter>([&](ParticleEmitter& p) {
            p.sprite = &spark;
            p.minSpeed = 1;
            p.maxSpeed = 2;
            // Equal limits take the randomness out of the lifetime, so the age after a number of
            // frames gives an exact fraction of it.
            p.minLifetime = p.maxLifetime = 1;
            p.setSortingLayerName("Effect");
        });
    }
    marlo::test::TestContext t;
    Sprite spark{"Sprite/spark", "spark.svg", {0.5f, 0.5f}};
    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleEmitterTest, BurstFliesOutFadesShrinksAndEnds) {
    emitter->emit(6);
    ASSERT_EQ(emitter->particles().size(), 6u);
    t.frames(30, 1.0f / 60);  // half the lifetime
    ASSERT_EQ(emitter->particles().size(), 6u);
    for (const auto& p : emitter->particles()) {
        float travelled = Vector3::distance(p.position, {1, 2, 0});
        // Half a second at a speed of 1 to 2 covers 0.5 to 1 unit in any direction; the margin
        // absorbs rounding over 30 steps.
        EXPECT_GE(travelled, 0.5f - 1e-3f);
        EXPECT_LE(travelled, 1.0f + 1e-3f);
    }
    // Random directions: not all particles went the same way.
    EXPECT_NE(emitter->particles()[0].velocity, emitter->particles()[1].velocity);

    DrawList list = Renderer::build(t.ctx());
    ASSERT_EQ(list.items.size(), 6u);
    for (const DrawItem& item : list.items) {
        EXPECT_NEAR(item.color.a, 0.5f, 0.02f);
        // Sprite width 0.5 times 96 pixels per unit, halved by shrinking at half life: 24 pixels.
        EXPECT_NEAR(item.dest.width, 0.5f * 96 * 0.5f, 1);
        EXPECT_EQ(item.file, "spark.svg");
    }
    // 61 frames in total, one more than the lifetime, so that rounding in the summed steps cannot
    // keep a particle alive.
    t.frames(31, 1.0f / 60);
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_TRUE(Renderer::build(t.ctx()).items.empty());
}

TEST_F(ParticleEmitterTest, ParticlesStayWhereTheyWereEmittedAndDrawOnTheirLayer) {
    Sprite fish{"Sprite/fish", "fish.svg", {1, 1}};
    t.ctx().scene().create("fish").add<SpriteRenderer>([&](SpriteRenderer& r) {
        r.sprite = &fish;
        r.sortingOrder = 1000;
    });
    emitter->emit(1);
    Vector3 first = emitter->particles()[0].position;
    // Moving the emitter must affect new particles only; those in flight keep their own world
    // positions.
    emitter->transform().setPosition({-3, -3, 0});
    emitter->emit(1);
    EXPECT_EQ(emitter->particles()[0].position, first);
    EXPECT_EQ(emitter->particles()[1].position, (Vector3{-3, -3, 0}));
    DrawList list = Renderer::build(t.ctx());
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].file, "fish.svg");  // "Default" is behind "Effect", whatever the order
}

TEST_F(ParticleEmitterTest, BurstsStopAtTheParticleLimit) {
    emitter->maxParticles = 4;
    emitter->emit(3);
    // Only one of these three still fits: the burst is cut short, and no older particle gives way.
    emitter->emit(3);
    EXPECT_EQ(emitter->particles().size(), 4u);
}

TEST_F(ParticleEmitterTest, AStreamEmitsAtItsRateWithinItsSpray) {
    emitter->rate = 10;
    emitter->direction = 90;
    emitter->spread = 20;
    // Longer than the one second simulated, so no particle ends and the count equals the number
    // emitted, 10 per second give or take one at the edges.
    emitter->minLifetime = emitter->maxLifetime = 5;
    t.frames(60, 1.0f / 60);
    EXPECT_NEAR(static_cast<int>(emitter->particles().size()), 10, 1);
    for (const auto& p : emitter->particles()) {
        float degrees = std::atan2(p.velocity.y, p.velocity.x) * Mathf::Rad2Deg;
        // The spread is the full angle, half to each side of the direction: 90 - 10 to 90 + 10.
        EXPECT_GE(degrees, 80 - 1e-3f);
        EXPECT_LE(degrees, 100 + 1e-3f);
    }
}

TEST_F(ParticleEmitterTest, DriftSwaysTheDrawnParticleAcrossItsWayOnly) {
    emitter->direction = 90;
    emitter->spread = 0;
    emitter->drift = 0.5f;
    emitter->emit(1);
    t.frames(20, 1.0f / 60);
    // The reference stays valid because nothing is emitted or stepped after it is taken.
    const auto& p = emitter->particles()[0];
    DrawList list = Renderer::build(t.ctx());
    ASSERT_EQ(list.items.size(), 1u);
    Camera* camera = Camera::main(t.ctx());
    // The stored position follows the straight path; drift is added only when drawing, so the gap
    // between the two is the drift itself.
    Vector2 straight = camera->worldToScreenPoint(p.position);
    const Rect& dest = list.items[0].dest;
    Vector2 drawn{dest.x + dest.width / 2, dest.y + dest.height / 2};
    // Rising straight up, it drifts sideways only, never further than the drift.
    EXPECT_NEAR(drawn.y, straight.y, 0.01f);
    EXPECT_LE(std::abs(drawn.x - straight.x), 0.5f * camera->pixelsPerUnit() + 0.01f);
    // Without a lower bound the test would also pass if there were no drift at all.
    EXPECT_GT(std::abs(drawn.x - straight.x), 0.01f);
}

TEST_F(ParticleEmitterTest, AParticleKeepsItsAlphaUntilItsFadeBegins) {
    // The fade starts at this fraction of the life. At 0.75 the alpha is (1 - 0.75) / (1 - 0.5) =
    // 0.5.
    emitter->fadeFrom = 0.5f;
    emitter->emit(1);
    t.frames(15, 1.0f / 60);  // a quarter of its life
    EXPECT_NEAR(Renderer::build(t.ctx()).items.at(0).color.a, 1, 1e-3f);
    t.frames(30, 1.0f / 60);  // three quarters: half way through the fade
    EXPECT_NEAR(Renderer::build(t.ctx()).items.at(0).color.a, 0.5f, 0.02f);
}

}  // namespace
