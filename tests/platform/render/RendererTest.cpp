/*
 * Checks the draw list that the renderer builds from a scene: which objects appear, in what order,
 * and with what pixel geometry and colour. The fixture creates a main camera, and sprite() adds
 * objects in a controlled order, because creation order breaks ties. Build calls read the scene as
 * it stands at that moment, so tests change an object and build again without running a frame.
 * With the 540x960 screen one world unit is 96 pixels, the factor behind most of the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

class RendererTest : public ::testing::Test {
protected:
    RendererTest() {
        SceneObject& obj = scene().create("Main Camera");
        obj.setTag(Camera::MAIN_TAG);
        obj.transform().setPosition({0, 0, -10});
        camera = &obj.add<Camera>();
    }
    Scene& scene() { return t.ctx().scene(); }
    SpriteRenderer& sprite(const std::string& name, const Sprite* s, std::string_view layer = "Default",
                           int order = 0) {
        // Layer and order are set before the renderer is handed back; a null sprite is allowed and
        // stands for an empty renderer.
        return scene().create(name).add<SpriteRenderer>([&](SpriteRenderer& r) {
            r.sprite = s;
            r.setSortingLayerName(layer);
            r.sortingOrder = order;
        });
    }
    // Builds a fresh list each time. Items come in drawing order, so the first file is the one
    // furthest back.
    std::vector<std::string> drawnFiles() {
        std::vector<std::string> files;
        for (const DrawItem& item : Renderer::build(t.ctx()).items)
            files.push_back(item.file);
        return files;
    }

    marlo::test::TestContext t;
    Camera* camera = nullptr;
    Sprite a{"Sprite/a", "a.svg", {1, 1}}, b{"Sprite/b", "b.svg", {1, 1}}, c{"Sprite/c", "c.svg", {1, 1}},
        d{"Sprite/d", "d.svg", {1, 1}}, e{"Sprite/e", "e.svg", {1, 1}};
};

TEST_F(RendererTest, DrawsByLayerThenOrderThenCreation) {
    // The layer outweighs the order: -50 on "Foreground" still ends in front, and 100 on
    // "Background" stays at the back. The two sprites with order 5 keep the order in which they
    // were created.
    sprite("front", &a, "Foreground", -50);
    sprite("late", &b, "Default", 5);
    sprite("behind", &c, "Default", -1);
    sprite("floor", &d, "Background", 100);
    sprite("later", &e, "Default", 5);
    EXPECT_EQ(drawnFiles(), (std::vector<std::string>{"d.svg", "c.svg", "b.svg", "e.svg", "a.svg"}));
}

TEST_F(RendererTest, SkipsHiddenDisabledAndEmptyRenderers) {
    sprite("shown", &a);
    sprite("inactive", &b).object().setActive(false);
    sprite("disabled", &c).setEnabled(false);
    sprite("empty", nullptr);
    SceneObject& parent = scene().create("hidden parent");
    scene().create("child", &parent).add<SpriteRenderer>().sprite = &d;
    // The child itself stays active; it must vanish because its parent is hidden.
    parent.setActive(false);
    SceneObject& gone = sprite("gone", &e).object();
    // No frame runs before the build, so an object marked for destruction must already be left
    // out.
    scene().destroy(gone);
    EXPECT_EQ(drawnFiles(), std::vector<std::string>{"a.svg"});
}

TEST_F(RendererTest, ItemsAreInScreenPixelsWithRotationFlipsAndColour) {
    Sprite wide{"Sprite/wide", "wide.svg", {2, 1}};
    SpriteRenderer& r = sprite("fish", &wide);
    r.object().transform().setPosition({1, -1, 0});
    // A size of 2 x 1 becomes 1 x 2 units. The minus sign shows up as flipX and never as a
    // negative width.
    r.object().transform().setLocalScale({-0.5f, 2, 1});
    r.object().transform().setRotation(30);
    r.color = {1, 0.5f, 0.5f, 0.5f};
    r.materialColor = {0.5f, 1, 0.5f, 1};

    DrawList list = Renderer::build(t.ctx());
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    // 96 pixels per unit on 540x960: one unit wide, two tall, centred at (270 + 96, 480 + 96).
    EXPECT_FLOAT_EQ(item.dest.width, 96);
    EXPECT_FLOAT_EQ(item.dest.height, 192);
    EXPECT_FLOAT_EQ(item.dest.x, 366 - 48);
    EXPECT_FLOAT_EQ(item.dest.y, 576 - 96);
    EXPECT_EQ(item.pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(item.rotation, 30);
    EXPECT_TRUE(item.flipX);
    EXPECT_FALSE(item.flipY);
    // Sprite and material colour are multiplied by channel: 1 * 0.5, 0.5 * 1, 0.5 * 0.5 and, for
    // alpha, 0.5 * 1.
    EXPECT_EQ(item.color, (Color{0.5f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(item.kind, DrawItem::Kind::Sprite);
    ASSERT_TRUE(item.clip.has_value());
    // World items are clipped to the camera's view so that nothing spills onto the bars.
    EXPECT_EQ(*item.clip, list.viewport);
}

struct FlipCase {
    bool flipX, flipY;
    float scaleX, scaleY;
    bool drawnX, drawnY;
};

// A flag and a negative scale on the same axis cancel out, while either one alone mirrors the
// sprite.
TEST_F(RendererTest, FlagsAndNegativeScalesCombine) {
    const FlipCase cases[] = {
        {false, false, 1, 1, false, false}, {true, false, 1, 1, true, false},
        {false, false, -1, 1, true, false}, {true, false, -1, 1, false, false},
        {false, true, 1, 1, false, true},   {false, false, 1, -1, false, true},
        {true, true, -1, -1, false, false},
    };
    SpriteRenderer& r = sprite("fish", &a);
    for (const FlipCase& f : cases) {
        SCOPED_TRACE(testing::Message() << f.flipX << f.flipY << " " << f.scaleX << "," << f.scaleY);
        r.flipX = f.flipX;
        r.flipY = f.flipY;
        r.object().transform().setLocalScale({f.scaleX, f.scaleY, 1});
        DrawList list = Renderer::build(t.ctx());
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_EQ(list.items[0].flipX, f.drawnX);
        EXPECT_EQ(list.items[0].flipY, f.drawnY);
        // The size stays positive whatever the sign of the scale.
        EXPECT_FLOAT_EQ(list.items[0].dest.width, 96);
    }
}

TEST_F(RendererTest, ParentScaleAndRotationCarryOver) {
    SceneObject& parent = scene().create("parent");
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setRotation(90);
    SceneObject& child = scene().create("child", &parent);
    // Scaled by 2 and turned by 90 degrees, the local offset (1, 0) becomes (0, 2) in the world.
    child.transform().setLocalPosition({1, 0, 0});
    child.add<SpriteRenderer>().sprite = &a;
    DrawList list = Renderer::build(t.ctx());
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    // The child sits two units above the parent, turned with it, twice as large.
    EXPECT_NEAR(item.dest.x + item.dest.width / 2, 270, 1e-3f);
    // Two units up are 192 pixels less, since screen y grows downwards.
    EXPECT_NEAR(item.dest.y + item.dest.height / 2, 480 - 192, 1e-3f);
    // The rectangle holds the size before turning; the rotation travels separately beside it.
    EXPECT_FLOAT_EQ(item.dest.width, 192);
    EXPECT_FLOAT_EQ(item.rotation, 90);
    Rect bounds = child.get<SpriteRenderer>()->bounds();
    // Bounds are in world units: a square of side 2 around (0, 2), from -1 to 1 in x and from 1 to
    // 3 in y.
    EXPECT_NEAR(bounds.x, -1, 1e-5f);
    EXPECT_NEAR(bounds.y, 1, 1e-5f);
    EXPECT_NEAR(bounds.width, 2, 1e-5f);
}

TEST_F(RendererTest, BoundsOfATurnedSpriteHoldItsCorners) {
    Sprite wide{"Sprite/wide", "wide.svg", {2, 1}};
    SpriteRenderer& r = sprite("fish", &wide);
    // Exact comparison works here because no rotation has brought in rounding yet.
    EXPECT_EQ(r.bounds(), (Rect{-1, -0.5f, 2, 1}));
    r.object().transform().setRotation(90);
    Rect turned = r.bounds();
    EXPECT_NEAR(turned.width, 1, 1e-5f);
    EXPECT_NEAR(turned.height, 2, 1e-5f);
    // Without a sprite there is no size, so the bounds are an empty rectangle instead of a
    // failure.
    EXPECT_EQ(sprite("empty", nullptr).bounds(), Rect{});
}

TEST_F(RendererTest, FrameTakesClearColourAndViewportFromTheMainCamera) {
    t.backend().setScreenSize({1536, 2048});
    camera->rect = Camera::fitViewport({9, 16}, {1536, 2048});
    camera->backgroundColor = Color::hex(0x0E4C7A);
    sprite("fish", &a);
    DrawList list = Renderer::build(t.ctx());
    EXPECT_EQ(list.clearColor, Color::hex(0x0E4C7A));
    // 2048 * 9 / 16 = 1152 pixels of width, which leaves (1536 - 1152) / 2 = 192 on each side.
    EXPECT_EQ(list.viewport, (Rect{192, 0, 1152, 2048}));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(*list.items[0].clip, list.viewport);
}

TEST_F(RendererTest, WithoutAMainCameraNoWorldIsDrawn) {
    sprite("fish", &a);
    // The camera still exists and is active; losing the tag is enough for it not to count as the
    // main one.
    camera->object().setTag("Untagged");
    DrawList list = Renderer::build(t.ctx());
    EXPECT_TRUE(list.items.empty());
    // The viewport falls back to the whole screen, so the list stays usable without a camera.
    EXPECT_EQ(list.viewport, (Rect{0, 0, 540, 960}));
}

// A world label is a line of text centred on its object, sized in world units with its scale,
// drawn among the sprites by layer and order; an empty one draws nothing.
TEST_F(RendererTest, AWorldLabelIsCentredOnItsObjectAmongTheSprites) {
    sprite("behind", &a, "Default", 1);
    SceneObject& tag = scene().create("tag");
    tag.transform().setPosition({1, 2, 0});
    // The negative y scale must not give a negative font size: 0.25 * 2 * 96 = 48.
    tag.transform().setLocalScale({2, -2, 1});
    TextMesh& label = tag.add<TextMesh>([](TextMesh& m) {
        m.text = "hi";
        m.fontSize = 0.25f;
        m.color = Color::hex(0xFFF3A3);
        m.sortingOrder = 2;
    });
    sprite("front", &b, "Default", 3);
    DrawList list = Renderer::build(t.ctx());
    ASSERT_EQ(list.items.size(), 3u);
    // Order 2 lies between the sprites' 1 and 3, so the label is the middle item although it is of
    // another kind.
    const DrawItem& item = list.items[1];
    EXPECT_EQ(item.kind, DrawItem::Kind::Text);
    EXPECT_EQ(item.text, "hi");
    // 96 pixels per unit on 540x960; half a unit high once scaled.
    EXPECT_FLOAT_EQ(item.fontSize, 48);
    // The rectangle has no size: it is only the anchor point on which the centred text is placed.
    EXPECT_EQ(item.dest, (Rect{270 + 96, 480 - 192, 0, 0}));
    EXPECT_EQ(item.hAlign, DrawItem::Align::Center);
    EXPECT_EQ(item.vAlign, DrawItem::Align::Center);
    EXPECT_EQ(item.color, Color::hex(0xFFF3A3));
    // Only the two sprites remain; the empty label adds no item.
    label.text.clear();
    EXPECT_EQ(Renderer::build(t.ctx()).items.size(), 2u);
}

TEST_F(RendererTest, UnknownSortingLayerFallsBackToDefault) {
    // Drops earlier messages so that the count below is that of the unknown layer alone.
    t.ctx().log().take();
    SpriteRenderer& r = sprite("fish", &a, "Ceiling");
    EXPECT_EQ(r.sortingLayerName(), "Default");
    EXPECT_EQ(t.ctx().log().take().size(), 1u);
    // A failed name does no lasting harm: a known layer can be set afterwards.
    r.setSortingLayerName("Effect");
    EXPECT_EQ(r.sortingLayerIndex(), 3);
}

}  // namespace
