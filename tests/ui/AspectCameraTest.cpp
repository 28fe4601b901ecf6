/*
 * Checks how AspectCamera shrinks a camera's viewport rectangle to a fixed aspect and leaves the
 * rest of the screen to one shared background camera. Each test makes its own run on the null
 * backend, puts the component on the tagged main camera's object and steps a frame before it reads
 * the results.
 */
#include <gtest/gtest.h>

#include "platform/backend/DrawList.h"
#include "platform/render/Camera.h"
#include "support/TestContext.h"
#include "ui/AspectCamera.h"

namespace {

platform::Camera& mainCamera(marlo::test::TestContext& t) {
    platform::SceneObject& obj = t.ctx().scene().create("Main Camera");
    obj.setTag(platform::Camera::MAIN_TAG);
    return obj.add<platform::Camera>();
}

TEST(AspectCameraTest, FitsItsAspectWithBarsOnTheLongSides) {
    marlo::test::TestContext t;
    platform::Camera& camera = mainCamera(t);
    auto& fitter = camera.object().add<AspectCamera>([](AspectCamera& a) { a.aspect = {9, 16}; });
    struct Case {
        platform::Vector2 screen;
        platform::Rect expected;
    } cases[] = {
        {{1080, 2340}, {0, 0.0897f, 1, 0.8205f}},  // tall phone: 1.7778 < 2.1667
        {{1536, 2048}, {0.125f, 0, 0.75f, 1}},     // tablet: 1.7778 > 1.3333
    };
    // The same camera goes through both cases, so the second also shows that the rectangle is
    // worked out anew when the screen changes. 9:16 is 1.7778 high per unit of width: the phone
    // keeps 1.7778 / 2.1667 = 0.8205 of its height and starts at (1 - 0.8205) / 2 = 0.0897; the
    // tablet keeps 1.3333 / 1.7778 = 0.75 of its width.
    for (const auto& c : cases) {
        t.backend().setScreenSize(c.screen);
        t.frames(1);
        EXPECT_NEAR(fitter.aspectRate, 0.5625f, 1e-6);
        EXPECT_NEAR(camera.rect.x, c.expected.x, 1e-3) << c.screen.x;
        EXPECT_NEAR(camera.rect.y, c.expected.y, 1e-3) << c.screen.x;
        EXPECT_NEAR(camera.rect.width, c.expected.width, 1e-3) << c.screen.x;
        EXPECT_NEAR(camera.rect.height, c.expected.height, 1e-3) << c.screen.x;
    }
}

TEST(AspectCameraTest, DefaultsToThreeByFour) {
    marlo::test::TestContext t;
    platform::Camera& camera = mainCamera(t);
    camera.object().add<AspectCamera>();
    t.frames(1);  // 540 x 960: taller than 3:4, bars above and below
    // 1.3333 / 1.7778 = 0.75 of the height, so the view is 540 x 720.
    EXPECT_NEAR(camera.rect.height, (4.0f / 3) / (960.0f / 540), 1e-4);
    EXPECT_NEAR(camera.aspect(), 0.75f, 1e-3);
}

TEST(AspectCameraTest, AllInstancesShareOneClearOnlyCameraThatColoursTheBars) {
    marlo::test::TestContext t;
    platform::Camera& camera = mainCamera(t);
    camera.object().add<AspectCamera>(
        [](AspectCamera& a) { a.backgroundColor = platform::Color::hex(0x0A2238); });
    // This one is given no colour, and the bars must still come out in the first one's.
    t.ctx().scene().create("Second").add<AspectCamera>();
    t.frames(1);
    std::vector<platform::SceneObject*> made;
    for (platform::SceneObject* obj : t.ctx().scene().objects())
        if (obj->name() == "Background Color Camera") made.push_back(obj);
    ASSERT_EQ(made.size(), 1u);
    platform::Camera* background = AspectCamera::backgroundCamera();
    ASSERT_EQ(background, made[0]->get<platform::Camera>());
    EXPECT_EQ(background->depth, -99) << "before every other camera";
    EXPECT_EQ(background->cullingMask, 0);
    EXPECT_EQ(platform::Camera::main(t.ctx()), &camera) << "the main camera still draws the tank";
    platform::DrawList list = t.ctx().buildDrawList();
    EXPECT_NEAR(list.barColor.r, platform::Color::hex(0x0A2238).r, 1e-6);
    EXPECT_NEAR(list.barColor.b, platform::Color::hex(0x0A2238).b, 1e-6);
}

}  // namespace
