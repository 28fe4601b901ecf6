#include <gtest/gtest.h>

#include "layout/LightPulse.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/GameScene.h"
#include "support/TestContext.h"

namespace {

// Every copy of a light template breathes on its own, from full to faint and back.
TEST(LightPulseTest, EachLightBreathesBetweenFullAndFaint) {
    marlo::test::TestContext t;
    marlo::GameScene::build(t.ctx());
    platform::SceneObject* light = t.ctx().instantiate("Prefabs/Items/light_moon");
    ASSERT_NE(light, nullptr);
    auto* renderer = light->get<platform::SpriteRenderer>();
    const LightPulse* pulse = light->get<LightPulse>();
    ASSERT_NE(pulse, nullptr);
    float faintest = 1, brightest = 0;
    for (int frame = 0; frame < 60 * pulse->seconds * 2; ++frame) {
        t.frames(1);
        faintest = std::min(faintest, renderer->color.a);
        brightest = std::max(brightest, renderer->color.a);
    }
    EXPECT_NEAR(faintest, pulse->dimmest, 0.01f);
    EXPECT_NEAR(brightest, 1, 0.01f);
    EXPECT_NEAR(renderer->color.a, 1, 0.05f);  // back where it started after one breath
}

}  // namespace
