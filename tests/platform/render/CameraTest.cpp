/*
 * Checks how a camera maps between world units, screen pixels and its 0 to 1 viewport.
 * makeCamera() sets the screen size and creates a tagged camera, and each conversion test compares
 * points worked out by hand. The letterbox tests first fit a 9:16 viewport into the screen and
 * assign it to the camera, because the conversions follow the camera's own rectangle and not the
 * full screen.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The default position is 10 units in front of the z = 0 plane, the distance later seen as
    // viewport z.
    Camera& makeCamera(Vector2 screen, Vector3 position = {0, 0, -10}) {
        t.backend().setScreenSize(screen);
        SceneObject& obj = t.ctx().scene().create("Main Camera");
        obj.setTag(Camera::MAIN_TAG);
        obj.transform().setPosition(position);
        return obj.add<Camera>();
    }
    marlo::test::TestContext t;
};

void expectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

void expectRect(const Rect& r, const Rect& want, float eps = 1e-3f) {
    EXPECT_NEAR(r.x, want.x, eps);
    EXPECT_NEAR(r.y, want.y, eps);
    EXPECT_NEAR(r.width, want.width, eps);
    EXPECT_NEAR(r.height, want.height, eps);
}

TEST_F(CameraTest, FullScreenViewShowsTenUnitsOfHeight) {
    Camera& cam = makeCamera({540, 960});
    expectRect(cam.pixelRect(), {0, 0, 540, 960});
    // 960 pixels over 10 units give 96 per unit. The width is then 540 / 96 = 5.625 units, so the
    // left edge lies at -2.8125.
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 96);
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
    // Screen y grows downwards, world y upwards; points land on the z = 0 plane.
    Vector3 topLeft = cam.screenToWorldPoint({0, 0});
    EXPECT_NEAR(topLeft.x, -2.8125f, 1e-4f);
    EXPECT_NEAR(topLeft.y, 5, 1e-4f);
    EXPECT_EQ(topLeft.z, 0);
    // One unit right adds 96 pixels and two units down add 192, counted from the screen centre
    // (270, 480).
    expectNear(cam.worldToScreenPoint({1, -2, 0}), {270 + 96, 480 + 192});
    Vector3 vp = cam.worldToViewportPoint({2.8125f, -5, 0});
    EXPECT_NEAR(vp.x, 1, 1e-5f);
    // Viewport y runs upwards, opposite to screen y: the bottom edge is 0.
    EXPECT_NEAR(vp.y, 0, 1e-5f);
    EXPECT_NEAR(vp.z, 10, 1e-5f);
}

TEST_F(CameraTest, CameraPositionMovesTheView) {
    Camera& cam = makeCamera({540, 960}, {1, 2, -10});
    Vector3 centre = cam.screenToWorldPoint({270, 480});
    EXPECT_NEAR(centre.x, 1, 1e-5f);
    EXPECT_NEAR(centre.y, 2, 1e-5f);
    expectNear(cam.worldToScreenPoint({1, 2, 0}), {270, 480});
    // Five units above the camera's height of 2 is the top edge, so y is 1.
    Vector3 vp = cam.worldToViewportPoint({1, 7, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-5f);
    EXPECT_NEAR(vp.y, 1, 1e-5f);
}

struct FitCase {
    Vector2 screen;
    Rect viewport;
};

TEST_F(CameraTest, FitViewportKeepsNineBySixteenWithBars) {
    const FitCase cases[] = {
        {{1080, 2340}, {0, 0.0897f, 1, 0.8205f}},  // tall phone: bars top and bottom
        {{1536, 2048}, {0.125f, 0, 0.75f, 1}},     // tablet: bars left and right
        {{540, 960}, {0, 0, 1, 1}},                // exactly 9:16: no bars
        {{0, 0}, {0, 0, 1, 1}},                    // minimised window
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        expectRect(Camera::fitViewport({9, 16}, c.screen), c.viewport, 1e-4f);
    }
}

TEST_F(CameraTest, ConversionsUseTheFittedViewportOnATallPhone) {
    Camera& cam = makeCamera({1080, 2340});
    cam.rect = Camera::fitViewport({9, 16}, {1080, 2340});
    // 0.0897 of 2340 is a 210-pixel bar at the top; the view is 1920 pixels tall.
    expectRect(cam.pixelRect(), {0, 210, 1080, 1920}, 0.05f);
    EXPECT_NEAR(cam.pixelsPerUnit(), 192, 0.01f);
    EXPECT_NEAR(cam.aspect(), 0.5625f, 1e-4f);
    Vector3 top = cam.screenToWorldPoint({540, 210});
    EXPECT_NEAR(top.x, 0, 1e-3f);
    EXPECT_NEAR(top.y, 5, 1e-3f);
    // The bottom of the view is 210 + 1920 = 2130, not the screen's lower edge at 2340.
    expectNear(cam.worldToScreenPoint({0, -5, 0}), {540, 2130}, 0.05f);
}

TEST_F(CameraTest, ConversionsUseTheFittedViewportOnATablet) {
    Camera& cam = makeCamera({1536, 2048});
    cam.rect = Camera::fitViewport({9, 16}, {1536, 2048});
    expectRect(cam.pixelRect(), {192, 0, 1152, 2048});
    // The lower left corner of the view starts right of the bar, at 192. World extents match the
    // full-screen case because the aspect is the same.
    Vector3 corner = cam.screenToWorldPoint({192, 2048});
    EXPECT_NEAR(corner.x, -2.8125f, 1e-4f);
    EXPECT_NEAR(corner.y, -5, 1e-4f);
    // A point on the left bar lies outside the view: viewport x below 0.
    Vector3 onBar = cam.worldToViewportPoint(cam.screenToWorldPoint({96, 1024}));
    // (96 - 192) / 1152 = -1 / 12.
    EXPECT_NEAR(onBar.x, -1.0f / 12, 1e-4f);
    EXPECT_NEAR(onBar.y, 0.5f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstActiveTaggedCamera) {
    Scene& scene = t.ctx().scene();
    scene.create("untagged").add<Camera>();
    SceneObject& hidden = scene.create("hidden");
    hidden.setTag(Camera::MAIN_TAG);
    hidden.add<Camera>();
    hidden.setActive(false);
    // One camera lacks the tag and the other is inactive, so neither qualifies.
    EXPECT_EQ(Camera::main(t.ctx()), nullptr);
    Camera& main = makeCamera({540, 960});
    EXPECT_EQ(Camera::main(t.ctx()), &main);
    // Created before the visible one, it takes over as soon as it is active again; the answer is
    // not remembered from the earlier call.
    hidden.setActive(true);
    EXPECT_EQ(Camera::main(t.ctx()), hidden.get<Camera>());
}

}  // namespace
