#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "layout/LightPulse.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/GameScene.h"
#include "support/TestContext.h"

namespace {

// Every copy of a light template breathes on its own, from full to faint and back, in steps of
// alpha too small to see: a breath changes the picture a few dozen times, not every frame.
TEST(LightPulseTest, EachLightBreathesBetweenFullAndFaint) {
    marlo::test::TestContext t;
    marlo::GameScene::build(t.ctx());
    platform::SceneObject* light = t.ctx().instantiate("Prefabs/Items/light_moon");
    ASSERT_NE(light, nullptr);
    auto* renderer = light->get<platform::SpriteRenderer>();
    const LightPulse* pulse = light->get<LightPulse>();
    ASSERT_NE(pulse, nullptr);
    float faintest = 1, brightest = 0, last = renderer->color.a;
    int changes = 0;
    for (int frame = 0; frame < 60 * pulse->seconds * 2; ++frame) {
        t.frames(1);
        float a = renderer->color.a;
        faintest = std::min(faintest, a);
        brightest = std::max(brightest, a);
        changes += a != last ? 1 : 0;
        last = a;
        float steps = a * LightPulse::ALPHA_STEPS;
        ASSERT_FLOAT_EQ(steps, std::round(steps)) << "frame " << frame;
    }
    // Down and up again, one change per step of the way at most.
    EXPECT_LE(changes, 2 * static_cast<int>(std::ceil((1 - pulse->dimmest) * LightPulse::ALPHA_STEPS)));
    EXPECT_GT(changes, 10);
    EXPECT_NEAR(faintest, pulse->dimmest, 0.01f);
    EXPECT_NEAR(brightest, 1, 0.01f);
    EXPECT_NEAR(renderer->color.a, 1, 0.05f);  // back where it started after one breath
}

}  // namespace
