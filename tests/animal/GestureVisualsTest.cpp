/*
 * Checks three visual helpers separately: the splash emitted where the pointer goes down, the
 * follower that replays another renderer's sprites late, and the focus frame that scales its drag
 * area. The fixture supplies the main camera; each test builds the other objects it needs, then
 * checks the result after a press, stepped frames or a direct call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animal/FadeFollowAnimation.h"
#include "animal/TapEffect.h"
#include "layout/Focus.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFixture.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

class GestureVisualsTest : public marlo::test::UiFixture {
protected:
    GestureVisualsTest() {
        SceneObject& cam = scene().create("Main Camera");
        cam.setTag(platform::Camera::MAIN_TAG);
        camera = &cam.add<platform::Camera>();
    }

    platform::ParticleEmitter& tapSplash() {
        SceneObject& fx = scene().create("TapParticle");
        auto& emitter = fx.add<platform::ParticleEmitter>();
        // The effect sits on a different object from the emitter and drives it through this
        // reference, so tests can watch the emitter alone.
        scene().create("TapEffect").add<TapEffect>([&](TapEffect& e) {
            e.tapEffect = platform::Ref<platform::ParticleEmitter>(&emitter);
            e._camera = platform::Ref<platform::Camera>(camera);
        });
        t.frames(1);
        return emitter;
    }

    platform::Camera* camera = nullptr;
};

TEST_F(GestureVisualsTest, TapSplashAppearsWhereThePointerGoesDown) {
    platform::ParticleEmitter& emitter = tapSplash();
    ASSERT_NE(emitter.sprite, nullptr);
    EXPECT_EQ(emitter.sprite->resourcePath(), TapEffect::SPRITE_PATH);
    t.frames(5);
    EXPECT_TRUE(emitter.particles().empty()) << "nothing without a tap";

    down(camera->worldToScreenPoint({1, 2, 0}));
    Vector3 at = emitter.transform().position();
    EXPECT_NEAR(at.x, 1, 0.02f);
    EXPECT_NEAR(at.y, 2, 0.02f);
    EXPECT_EQ(at.z, 0);
    EXPECT_EQ(emitter.particles().size(), 1u);
    t.frames(2);  // held, not a new press
    EXPECT_EQ(emitter.particles().size(), 1u);
}

TEST_F(GestureVisualsTest, TapSplashShowsOverControlsToo) {
    SceneObject& root = canvas("Canvas");
    SceneObject& button = panel("FoodButton", root, {0, -400}, {200, 100});
    button.add<platform::Button>();
    platform::ParticleEmitter& emitter = tapSplash();
    platform::Rect r = screenRect(button);
    down({r.x + r.width / 2, r.y + r.height / 2});
    // Proves that the press really landed on the button; otherwise the splash check would say
    // nothing about controls.
    ASSERT_TRUE(ctx().events().pointerOverAnyControl());
    EXPECT_EQ(emitter.particles().size(), 1u);
}

TEST_F(GestureVisualsTest, FollowerShowsTheTargetNineteenFramesLate) {
    std::vector<std::unique_ptr<platform::Sprite>> frames;
    for (int i = 0; i < 40; ++i) {
        std::string name = "Sprite/swim" + std::to_string(i);
        // Sprites are compared by address, and unique_ptr keeps each one in place while the vector
        // grows.
        frames.push_back(std::make_unique<platform::Sprite>(name, name + ".svg", platform::Vector2{1, 1}));
    }
    SceneObject& animal = scene().create("Animal");
    auto& target = animal.add<platform::SpriteRenderer>();
    SceneObject& echo = scene().create("Echo");
    auto& shown = echo.add<platform::SpriteRenderer>();
    auto& follower = echo.add<FadeFollowAnimation>([&](FadeFollowAnimation& f) {
        f.targetSpriteRenderer = platform::Ref<platform::SpriteRenderer>(&target);
    });

    for (int frame = 1; frame <= 40; ++frame) {
        target.sprite = frames[frame - 1].get();
        t.frames(1);
        SCOPED_TRACE(frame);
        if (frame < 20) {
            EXPECT_EQ(shown.sprite, nullptr);
        } else {
            // At frame 20 the target shows frames[19] and the follower frames[0]; at frame 40 they
            // show frames[39] and frames[20]. The list fills to 19 entries and then stays at that
            // length.
            EXPECT_EQ(shown.sprite, frames[frame - 20].get());
        }
        EXPECT_EQ(follower.spriteList.size(), static_cast<size_t>(frame < 20 ? frame : 19));
    }
}

TEST_F(GestureVisualsTest, FocusFrameTakesHalfTheBoxSize) {
    SceneObject& frame = scene().create("Focus");
    SceneObject& area = scene().create("DragArea", &frame);
    auto& focus = frame.add<Focus>();
    focus.setSize({3, 2});
    // Half of 3 by 2 gives 1.5 by 1, applied to the child area and not to the frame; the z scale
    // becomes 0.
    EXPECT_EQ(area.transform().localScale(), (Vector3{1.5f, 1, 0}));
}

}  // namespace
