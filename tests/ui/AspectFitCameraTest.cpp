/*
 * Checks that Brell::AspectFitCamera keeps a camera at 9:16 as the screen size changes during a
 * run. One camera goes through all the screens, a frame after each change, so a fit made just once
 * at the start would fail.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "support/TestContext.h"
#include "ui/AspectFitCamera.h"

namespace {

TEST(AspectFitCameraTest, RefitsWhenTheScreenChangesShape) {
    marlo::test::TestContext t;
    platform::SceneObject& obj = t.ctx().scene().create("Main Camera");
    obj.setTag(platform::Camera::MAIN_TAG);
    auto& camera = obj.add<platform::Camera>();
    obj.add<Brell::AspectFitCamera>();
    t.frames(1);
    EXPECT_NEAR(camera.rect.width, 1, 1e-4);
    EXPECT_NEAR(camera.rect.height, 1, 1e-4);

    struct Case {
        platform::Vector2 screen;
        platform::Rect expected;
    } cases[] = {
        {{1536, 2048}, {0.125f, 0, 0.75f, 1}},     // tablet: bars left and right
        {{1080, 2340}, {0, 0.0897f, 1, 0.8205f}},  // tall phone: bars top and bottom
        {{540, 960}, {0, 0, 1, 1}},                // exactly 9:16
    };
    // The order matters: the last screen has the shape of the starting one, so the bars of the
    // earlier cases must disappear and the full rect come back.
    for (const auto& c : cases) {
        t.backend().setScreenSize(c.screen);
        t.frames(1);
        EXPECT_NEAR(camera.rect.x, c.expected.x, 1e-3) << c.screen.x;
        EXPECT_NEAR(camera.rect.y, c.expected.y, 1e-3) << c.screen.x;
        EXPECT_NEAR(camera.rect.width, c.expected.width, 1e-3) << c.screen.x;
        EXPECT_NEAR(camera.rect.height, c.expected.height, 1e-3) << c.screen.x;
        EXPECT_NEAR(camera.aspect(), 9.0f / 16, 1e-3);
    }
}

}  // namespace
