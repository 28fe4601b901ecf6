#include "platform/ui/HorizontalLayout.h"

#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTree.h"

namespace {

using marlo::test::UiFixture;
using platform::Rect;

class HorizontalLayoutTest : public UiFixture {};

TEST_F(HorizontalLayoutTest, CentresTheRowAndAHiddenChildClosesItsGap) {
    auto& root = canvas("Canvas");
    auto& row = panel("Row", root, {0, -400}, {600, 120});
    row.add<platform::HorizontalLayout>([](platform::HorizontalLayout& h) { h.spacing = 10; });
    auto& a = panel("A", row, {}, {100, 80});
    auto& b = panel("B", row, {}, {100, 40});
    auto& c = panel("C", row, {}, {100, 80});
    platform::UiTree::collect(ctx());
    // 320 wide in all, centred in the row that spans x 20..620 and y 908..1028 on screen.
    EXPECT_EQ(screenRect(a), (Rect{160, 928, 100, 80}));
    EXPECT_EQ(screenRect(b), (Rect{270, 948, 100, 40}));
    EXPECT_EQ(screenRect(c), (Rect{380, 928, 100, 80}));
    b.setActive(false);
    platform::UiTree::collect(ctx());
    EXPECT_EQ(screenRect(a), (Rect{215, 928, 100, 80}));
    EXPECT_EQ(screenRect(c), (Rect{325, 928, 100, 80}));
}

// A turn about x or y shows a flat element foreshortened: cos of the angle of its height or width.
TEST_F(HorizontalLayoutTest, TurnsOutOfTheScreenForeshortenTheElement) {
    auto& root = canvas("Canvas");
    auto& card = panel("Card", root, {}, {200, 100});
    card.transform().setLocalEulerAngles({60, 0, 0});
    EXPECT_NEAR(screenRect(card).height, 50, 1e-3);
    EXPECT_NEAR(screenRect(card).width, 200, 1e-3);
    card.transform().setLocalEulerAngles({0, 60, 0});
    EXPECT_NEAR(screenRect(card).height, 100, 1e-3);
    EXPECT_NEAR(screenRect(card).width, 100, 1e-3);
}

}  // namespace
