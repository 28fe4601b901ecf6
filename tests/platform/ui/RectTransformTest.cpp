/*
 * Checks the screen rectangle computed from a RectTransform under a Canvas, in pixels with y down,
 * while anchors, pivots and positions run with y up. The parameterised tests build a canvas and
 * one child from each row and compare the result with worked numbers. The others cover insets,
 * nesting, scale and rotation, an object without a canvas, and a camera view. Tests that need
 * another screen size set it before they build the canvas.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTree.h"

using namespace platform;

namespace {

// The tolerance of 0.01 px absorbs float rounding, for example from a rotation. The checks do not
// stop at the first mismatch, so one run shows every side that is off.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct PlacementCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect onScreen;  // the 640x1136 reference screen, y down
};

class RectTransformTest : public marlo::test::UiFixture,
                          public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectTransformTest, PlacesTheRectangleByAnchorsPivotAndPosition) {
    const PlacementCase& c = GetParam();
    SceneObject& root = canvas("Canvas");
    SceneObject& obj = scene().create("Box", &root);
    obj.add<RectTransform>([&](RectTransform& rt) {
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
    });
    expectRect(screenRect(obj), c.onScreen);
}

// In the ticker row the centre anchor is at (320, 568), and position (120, 355) moves the pivot
// right and up to (440, 213). Taking off half of 400x80 gives (240, 173). In the stretched row the
// anchors span 640 and the size of -40 is added to that, so the width is 600.
INSTANTIATE_TEST_SUITE_P(
    Reference, RectTransformTest,
    ::testing::Values(
        PlacementCase{"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {270, 543, 100, 50}},
        PlacementCase{"ticker row 0 on screen",
                      {.5f, .5f},
                      {.5f, .5f},
                      {.5f, .5f},
                      {120, 355},
                      {400, 80},
                      {240, 173, 400, 80}},
        PlacementCase{"pivot at the bottom left",
                      {.5f, .5f},
                      {.5f, .5f},
                      {0, 0},
                      {0, 0},
                      {100, 50},
                      {320, 518, 100, 50}},
        PlacementCase{"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 20, 100, 50}},
        PlacementCase{
            "bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {530, 1076, 100, 50}},
        PlacementCase{
            "stretched across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {-40, 100}, {20, 0, 600, 100}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores here, and names must be unique within
        // the suite, so two descriptions must differ in more than punctuation.
        std::string name = info.param.what;
        for (char& ch : name) {
            // isalnum is undefined for negative values, which a plain char can hold.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

using RectTransformLayoutTest = marlo::test::UiFixture;

TEST_F(RectTransformLayoutTest, StretchWithInsetsKeepsTheInsetsWhateverThePivot) {
    SceneObject& root = canvas("Canvas");
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 1}, Vector2{1, 0}}) {
        SceneObject& obj = scene().create("Inset", &root);
        auto& rt = obj.add<RectTransform>([&](RectTransform& r) { r.pivot = pivot; });
        // The first pair is left and bottom, the second right and top: 640 - 10 - 30 = 600 wide
        // and 1136 - 20 - 40 = 1076 high.
        rt.stretch({10, 20}, {30, 40});
        expectRect(screenRect(obj), {10, 40, 600, 1076});
    }
}

TEST_F(RectTransformLayoutTest, ChildrenSitInTheirParentsRectangle) {
    SceneObject& root = canvas("Canvas");
    SceneObject& parent = box("Parent", root, {100, 0}, {200, 200});
    SceneObject& corner = scene().create("Corner", &parent);
    corner.add<RectTransform>([](RectTransform& rt) {
        rt.setAnchor({1, 1});
        rt.pivot = {1, 1};
        rt.sizeDelta = {50, 50};
    });
    expectRect(screenRect(parent), {320, 468, 200, 200});
    expectRect(screenRect(corner), {470, 468, 50, 50});
}

TEST_F(RectTransformLayoutTest, TransformScaleAndRotationApplyAboutThePivot) {
    SceneObject& root = canvas("Canvas");
    SceneObject& parent = box("Parent", root, {0, 0}, {100, 100});
    SceneObject& child = box("Child", parent, {50, 0}, {20, 10});

    parent.transform().setLocalScale({2, 2, 1});
    // The child's offset doubles along with its size: its centre is at 320 + 100 = 420, and half
    // of 40 off that gives 400.
    expectRect(screenRect(child), {400, 558, 40, 20});

    parent.transform().setLocalScale({1, 1, 1});
    parent.transform().setLocalRotation(90);  // counter-clockwise: the child goes up
    // The centre is now 50 above the parent's, at (320, 518), and the turned 20x10 box has bounds
    // of 10x20.
    expectRect(screenRect(child), {315, 508, 10, 20});
}

TEST_F(RectTransformLayoutTest, ObjectOutsideAnyCanvasHasNoScreenRectangle) {
    SceneObject& loose = scene().create("Loose");
    auto& rt = loose.add<RectTransform>();
    // Read directly, since the fixture's screenRect() records a failure when there is no
    // rectangle.
    EXPECT_FALSE(rt.screenRect().has_value());
}

struct ScaleCase {
    Vector2 screen;
    float match;
    float scale;
};

class CanvasScaleTest : public marlo::test::UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase& c = GetParam();
    t.backend().setScreenSize(c.screen);
    SceneObject& root = canvas("Canvas");
    root.get<Canvas>()->matchWidthOrHeight = c.match;
    SceneObject& obj = box("Box", root, {0, 0}, {100, 100});
    EXPECT_NEAR(root.get<Canvas>()->scaleFactor(), c.scale, 1e-4f);
    Rect r = screenRect(obj);
    EXPECT_NEAR(r.width, 100 * c.scale, 1e-3f);
    EXPECT_NEAR(r.x + r.width / 2, c.screen.x / 2, 1e-3f);
}

// Match 0 takes the width ratio and 1 the height ratio. At 1280x1136 these are 2 and 1, and
// halfway gives their geometric mean, 1.414, not the average 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{540, 960}, 0, 540.0f / 640},
                                           ScaleCase{{540, 960}, 1, 960.0f / 1136},
                                           ScaleCase{{1280, 1136}, 0, 2}, ScaleCase{{1280, 1136}, 1, 1},
                                           ScaleCase{{1280, 1136}, 0.5f, 1.41421356f}));

TEST_F(RectTransformLayoutTest, CanvasCoversTheMainCameraViewWhenThereIsOne) {
    t.backend().setScreenSize({1280, 1136});
    SceneObject& camera = scene().create("Main Camera");
    camera.setTag(Camera::MAIN_TAG);
    camera.add<Camera>([](Camera& c) { c.rect = {0.25f, 0, 0.5f, 1}; });
    SceneObject& root = canvas("Canvas");
    SceneObject& corner = box("Corner", root, {0, 0}, {100, 100}, {0, 1});
    corner.get<RectTransform>()->pivot = {0, 1};
    EXPECT_FLOAT_EQ(root.get<Canvas>()->scaleFactor(), 1);
    // The view starts at 0.25 * 1280 = 320 and is 640 wide, so the scale is 1 and the canvas's
    // left edge is at 320.
    expectRect(screenRect(corner), {320, 0, 100, 100});
}

}  // namespace
