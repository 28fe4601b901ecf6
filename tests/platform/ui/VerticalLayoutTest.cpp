/*
 * Checks how VerticalLayout places and sizes the children of a column. The fixture's constructor
 * builds the column and runs one frame, and each test then changes something, runs another frame
 * and reads the screen rectangles. That frame is required, since the layout is applied during it.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform;

namespace {

// A 400x600 column in the middle of the reference screen: its top edge is at y 268.
class VerticalLayoutTest : public marlo::test::UiFixture {
protected:
    VerticalLayoutTest() {
        SceneObject& root = canvas("Canvas");
        column = &box("Column", root, {0, 0}, {400, 600});
        layout = &column->add<VerticalLayout>([](VerticalLayout& l) {
            // Left, right, top, bottom: children start at 120 + 10 = 130, are 400 - 20 = 380 wide,
            // and the first is at y 268 + 20 = 288.
            l.padding = {10, 10, 20, 20};
            l.spacing = 5;
        });
        fixed = &box("Fixed", *column, {0, 0}, {100, 50});
        preferred = &box("Preferred", *column, {0, 0}, {100, 10});
        // Takes the place of the box's own height of 10.
        preferred->add<LayoutElement>([](LayoutElement& e) { e.preferredHeight = 200; });
        SceneObject& gone = box("Inactive", *column, {0, 0}, {100, 70});
        gone.setActive(false);
        text = &box("Text", *column, {0, 0}, {100, 10});
        // 50 glyphs of 12 px wrap to two lines of 24 px in 380 px.
        text->add<Text>([](Text& t) {
            // 50 * 12 = 600 px do not fit into 380, hence two lines and a height of 48.
            t.text = std::string(50, 'x');
            t.fontSize = 20;
        });
        t.frames(1);
    }

    SceneObject* column = nullptr;
    VerticalLayout* layout = nullptr;
    SceneObject *fixed = nullptr, *preferred = nullptr, *text = nullptr;
};

TEST_F(VerticalLayoutTest, StacksActiveChildrenFromTheTopWithTheirHeights) {
    EXPECT_EQ(screenRect(*fixed), (Rect{130, 288, 380, 50}));
    // 288 + 50 + 5 = 343. The inactive box after this one takes neither height nor spacing, so the
    // text follows at 343 + 200 + 5 = 548.
    EXPECT_EQ(screenRect(*preferred), (Rect{130, 343, 380, 200}));
    EXPECT_EQ(screenRect(*text), (Rect{130, 548, 380, 48}));
}

TEST_F(VerticalLayoutTest, FollowsSiblingOrderAndActivation) {
    text->transform().setSiblingIndex(0);
    preferred->setActive(false);
    t.frames(1);
    EXPECT_EQ(screenRect(*text), (Rect{130, 288, 380, 48}));
    EXPECT_EQ(screenRect(*fixed), (Rect{130, 341, 380, 50}));
}

TEST_F(VerticalLayoutTest, FitsItsHeightToTheChildren) {
    layout->fitHeight = true;
    t.frames(1);
    float height = 20 + 50 + 5 + 200 + 5 + 48 + 20;
    Rect own = screenRect(*column);
    EXPECT_FLOAT_EQ(own.height, height);
    // The column is held at its centre, so it shrinks from both ends: 348 high, with its top at
    // 394.
    EXPECT_FLOAT_EQ(own.y, 568 - height / 2);
    EXPECT_FLOAT_EQ(screenRect(*fixed).y, own.y + 20);
}

TEST_F(VerticalLayoutTest, CentresChildrenItDoesNotStretch) {
    layout->controlChildWidth = false;
    // Set again, so that the result does not rest on the width left by the constructor's frame.
    fixed->get<RectTransform>()->sizeDelta.x = 100;
    t.frames(1);
    EXPECT_EQ(screenRect(*fixed), (Rect{270, 288, 100, 50}));
}

TEST_F(VerticalLayoutTest, NestedFittingLayoutCountsItsOwnChildren) {
    SceneObject& inner = box("Inner", *column, {0, 0}, {100, 0});
    inner.add<VerticalLayout>([](VerticalLayout& l) {
        l.fitHeight = true;
        l.spacing = 10;
    });
    box("A", inner, {0, 0}, {100, 30});
    box("B", inner, {0, 0}, {100, 30});
    t.frames(1);
    // 30 + 10 + 30 = 70 high, below the text at 548 + 48 + 5 = 601. One frame must settle both the
    // inner and the outer layout.
    EXPECT_EQ(screenRect(inner), (Rect{130, 601, 380, 70}));
    EXPECT_EQ(screenRect(*inner.findChild("B")), (Rect{130, 641, 380, 30}));
}

}  // namespace
