/*
 * Checks the draw list that UiRenderer builds from the scene: which objects give items, in what
 * order, and with what rectangle, colour, alpha and clip. Most tests build a small tree, collect a
 * new list through draw() and compare it with worked values. No frame is needed between a change
 * and the next draw(), except to let a destroyed object go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiStyle.h"

using namespace platform;

namespace {

class UiRendererTest : public marlo::test::UiFixture {
protected:
    // Each panel is told apart by its red channel.
    SceneObject& marked(const std::string& name, SceneObject& parent, float mark) {
        // The panels lie on top of each other at their parent's centre, so only the order in the
        // list tells which is in front.
        SceneObject& obj = panel(name, parent, {0, 0}, {100, 100});
        obj.get<Image>()->color = {mark, 0, 0, 1};
        return obj;
    }
    DrawList draw() {
        DrawList list;
        UiRenderer::append(ctx(), list);
        return list;
    }
    // The values are compared exactly, so the red channel has to reach the item unchanged.
    std::vector<float> marks() {
        std::vector<float> out;
        for (const DrawItem& item : draw().items)
            out.push_back(item.color.r);
        return out;
    }
};

TEST_F(UiRendererTest, CanvasesBySortOrderThenCreationParentsBeforeChildren) {
    SceneObject& top = canvas("Top", 10);
    SceneObject& low = canvas("Low", -1);
    SceneObject& same = canvas("Same", -1);
    marked("TopPanel", top, 0.9f);
    SceneObject& lowParent = marked("LowParent", low, 0.1f);
    marked("LowChild", lowParent, 0.2f);
    marked("LowSibling", low, 0.3f);
    marked("SamePanel", same, 0.5f);
    // Low and Same share order -1 and keep their creation order, and a parent's subtree is
    // finished before its next sibling.
    EXPECT_EQ(marks(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f, 0.9f}));

    // The order is read at each draw, so a later change moves the whole canvas to the front of the
    // list.
    top.get<Canvas>()->sortOrder = -5;
    EXPECT_EQ(marks(), (std::vector<float>{0.9f, 0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(UiRendererTest, InactiveObjectsAndDisabledCanvasesAreNotDrawn) {
    SceneObject& a = canvas("A");
    SceneObject& b = canvas("B");
    SceneObject& parent = marked("Parent", a, 0.1f);
    marked("Child", parent, 0.2f);
    marked("Kept", a, 0.3f);
    marked("Other", b, 0.4f);
    parent.setActive(false);
    b.get<Canvas>()->setEnabled(false);
    // Child is active itself but goes with its inactive parent.
    EXPECT_EQ(marks(), std::vector<float>{0.3f});
}

TEST_F(UiRendererTest, NestedCanvasIsDrawnInItsOwnTurn) {
    SceneObject& outer = canvas("Outer", 0);
    SceneObject& inner = canvas("Inner", 5);
    inner.transform().setParent(&outer.transform());
    marked("InnerPanel", inner, 0.7f);
    marked("OuterPanel", outer, 0.1f);
    // Inner comes before OuterPanel among the children, so a plain walk of the tree would give 0.7
    // first. It must also appear once, not again as part of Outer.
    EXPECT_EQ(marks(), (std::vector<float>{0.1f, 0.7f}));
}

TEST_F(UiRendererTest, ItemsAreInScreenPixelsWithTheCanvasScale) {
    t.backend().setScreenSize({540, 960});
    SceneObject& root = canvas("Canvas");
    root.get<Canvas>()->matchWidthOrHeight = 1;
    float s = 960.0f / 1136;
    SceneObject& card = panel("Card", root, {0, 100}, {400, 200});
    Image& image = *card.get<Image>();
    image.color = UiStyle::PANEL;
    image.cornerRadius = UiStyle::PANEL_RADIUS;
    image.outlineColor = UiStyle::PRIMARY;
    image.outlineWidth = UiStyle::LINE_WIDTH;
    SceneObject& label = box("Label", card, {0, 0}, {400, 200});
    label.add<Text>([](Text& text) {
        text.text = "Hello";
        text.hAlign = DrawItem::Align::Center;
        text.bold = true;
    });

    DrawList list = draw();
    ASSERT_EQ(list.items.size(), 2u);
    const DrawItem& rect = list.items[0];
    EXPECT_EQ(rect.kind, DrawItem::Kind::Rect);
    // The card's centre is 100 units above the middle and half its height is another 100, so both
    // its left and top edges are 200 units from the screen's centre, here about 169 px.
    EXPECT_NEAR(rect.dest.x, 270 - 200 * s, 1e-3f);
    EXPECT_NEAR(rect.dest.y, 480 - 200 * s, 1e-3f);
    EXPECT_NEAR(rect.dest.width, 400 * s, 1e-3f);
    EXPECT_NEAR(rect.cornerRadius, 24 * s, 1e-4f);
    EXPECT_NEAR(rect.outlineWidth, 3 * s, 1e-4f);
    EXPECT_EQ(rect.color, UiStyle::PANEL);
    EXPECT_EQ(rect.outline, UiStyle::PRIMARY);
    const DrawItem& text = list.items[1];
    EXPECT_EQ(text.kind, DrawItem::Kind::Text);
    EXPECT_EQ(text.text, "Hello");
    // Neither size nor colour was set on the label: 28 and UiStyle::TEXT are the defaults of Text.
    EXPECT_NEAR(text.fontSize, 28 * s, 1e-4f);
    EXPECT_EQ(text.color, UiStyle::TEXT);
    EXPECT_EQ(text.hAlign, DrawItem::Align::Center);
    EXPECT_TRUE(text.bold);
    // The label has the card's size and centre, so the rectangles agree exactly.
    EXPECT_EQ(text.dest, rect.dest);
}

TEST_F(UiRendererTest, RotationAndMirroringPassToTheItem) {
    SceneObject& root = canvas("Canvas");
    SceneObject& card = panel("Card", root, {0, 0}, {100, 50});
    card.get<RectTransform>()->pivot = {0, 0};
    card.transform().setLocalRotation(30);
    card.transform().setLocalScale({-1, 1, 1});
    // Copied, because the list that draw() returns is gone after this statement.
    const DrawItem item = draw().items.at(0);
    EXPECT_FLOAT_EQ(item.rotation, 30);
    EXPECT_TRUE(item.flipX);
    // Unrotated, the mirrored box lies left of the pivot, with the pivot at its bottom right.
    EXPECT_EQ(item.dest, (Rect{220, 518, 100, 50}));
    // The item's pivot is a fraction of its rectangle with y down. Mirroring turns x from 0 to 1,
    // and the change of axis does the same for y.
    EXPECT_FLOAT_EQ(item.pivot.x, 1);
    EXPECT_FLOAT_EQ(item.pivot.y, 1);
}

TEST_F(UiRendererTest, SpriteImagesDrawTheirSvgAndMissingOnesNothing) {
    SceneObject& root = canvas("Canvas");
    SceneObject& food = panel("Food", root, {0, 0}, {64, 64});
    food.get<Image>()->sprite = "Sprite/Food/food";
    food.get<Image>()->color = {1, 1, 1, 0.5f};
    panel("Missing", root, {0, 0}, {64, 64}).get<Image>()->sprite = "Sprite/None/none";
    // Empties the log, so that only lines from the two draws below are counted.
    ctx().log().take();

    DrawList list = draw();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].kind, DrawItem::Kind::Sprite);
    EXPECT_TRUE(list.items[0].file.ends_with("Sprite/Food/food.svg"));
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.5f);
    // The second draw must not report the missing sprite again.
    draw();
    auto log = ctx().log().take();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("Sprite/None") != std::string::npos; }),
              1);
}

TEST_F(UiRendererTest, APictureKeepingItsProportionsFitsInsideItsBox) {
    SceneObject& root = canvas("Canvas");
    struct Case {
        const char* what;
        Vector2 box;
        Rect drawn;
    } cases[] = {
        {"a tall box: full width, centred up and down", {100, 100}, {270, 528, 100, 80}},
        {"a wide box: full height, centred across", {300, 40}, {295, 548, 50, 40}},
        {"a box of its own shape: all of it", {50, 40}, {295, 548, 50, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& icon = panel("Icon", root, {0, 0}, c.box);
        icon.get<Image>()->sprite = "Prefabs/DecorationSprites/shell_sakura";  // 70 by 56
        icon.get<Image>()->preserveAspect = true;
        DrawList list = draw();
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_EQ(list.items[0].dest, c.drawn);
        // Each case expects a single item, so the old icon has to be gone before the next draw.
        scene().destroy(icon);
        t.frames(1);
    }
}

TEST_F(UiRendererTest, CanvasGroupAlphaFadesTheWholeSubtree) {
    SceneObject& root = canvas("Canvas");
    SceneObject& window = marked("Window", root, 0.1f);
    window.get<Image>()->color.a = 0.8f;
    marked("Inside", window, 0.2f);
    marked("Outside", root, 0.3f);
    auto& group = window.add<CanvasGroup>();
    group.alpha = 0.5f;
    std::vector<float> alphas;
    for (const DrawItem& item : draw().items)
        alphas.push_back(item.color.a);
    // The group multiplies each item's own alpha: 0.8 * 0.5 for the window it sits on, 1 * 0.5 for
    // the child, and the sibling outside stays at 1.
    EXPECT_EQ(alphas, (std::vector<float>{0.4f, 0.5f, 1.0f}));
}

TEST_F(UiRendererTest, ScrollViewClipsItsContentButNotItself) {
    SceneObject& root = canvas("Canvas");
    SceneObject& view = marked("View", root, 0.1f);
    view.add<ScrollView>();
    SceneObject& content = marked("Content", view, 0.2f);
    marked("Row", content, 0.3f);
    DrawList list = draw();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_FALSE(list.items[0].clip.has_value());
    // The view's own rectangle. Row gets it too, although it is a grandchild of the view.
    Rect window{270, 518, 100, 100};
    EXPECT_EQ(list.items[1].clip, window);
    EXPECT_EQ(list.items[2].clip, window);
}

}  // namespace
