#include <gtest/gtest.h>

#include <cmath>

#include "OffscreenGame.h"

#include "ScreenTour.h"

// No glyph of any text is drawn outside its label's box (or its scroll view's window), on every
// screen with the longest values.
namespace {

using platform::DrawItem;
using platform::Rect;

// The box in whole pixels the text may paint: its own, a pixel more for the edge's smoothing,
// within its clip.
struct Bounds {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Bounds boundsOf(const DrawItem& item) {
    Rect r = item.dest;
    Bounds b{static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
             static_cast<int>(std::ceil(r.x + r.width)) + 1, static_cast<int>(std::ceil(r.y + r.height)) + 1};
    if (item.clip) {
        b.left = std::max(b.left, static_cast<int>(std::floor(item.clip->x)));
        b.top = std::max(b.top, static_cast<int>(std::floor(item.clip->y)));
        b.right = std::min(b.right, static_cast<int>(std::ceil(item.clip->x + item.clip->width)));
        b.bottom = std::min(b.bottom, static_cast<int>(std::ceil(item.clip->y + item.clip->height)));
    }
    return b;
}

using TextInsideBoxTest = ScreenTour;

int outside(const Bounds& box, const std::vector<ScreenTexts::Ink>& ink) {
    int count = 0;
    for (const ScreenTexts::Ink& at : ink)
        count += box.holds(at.x, at.y) ? 0 : 1;
    return count;
}

TEST_P(TextInsideBoxTest, NoGlyphOutsideItsBox) {
    int shown = eachText([](const DrawItem& item, const std::vector<ScreenTexts::Ink>& ink) {
        Bounds box = boundsOf(item);
        EXPECT_EQ(outside(box, ink), 0) << "\"" << item.text << "\" paints outside its box " << box.left
                                        << "," << box.top << " - " << box.right << "," << box.bottom;
    });
    EXPECT_GT(shown, 0) << "no text shows";
}

// The check itself, on one caption drawn alone: in a box too narrow for it, it is caught.
TEST(TextInsideBoxCheckTest, CatchesACaptionWiderThanItsBox) {
    OffscreenGame game;
    struct Case {
        float width;
        bool outside;
    } cases[] = {{300, false}, {60, true}};
    for (const Case& c : cases) {
        platform::DrawList list;
        list.viewport = {0, 0, 540, 960};
        list.clearColor = platform::Color::white();
        DrawItem text;
        text.kind = DrawItem::Kind::Text;
        text.dest = {100, 100, c.width, 40};
        text.text = "A long caption";
        text.fontSize = 24;
        text.color = {0, 0, 0, 1};
        text.hAlign = DrawItem::Align::Center;
        list.items = {text};
        ScreenTexts screen(*game.backend, list);
        EXPECT_EQ(outside(boundsOf(text), screen.inkOf(0)) > 0, c.outside) << c.width;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextInsideBoxTest,
                         ::testing::Combine(::testing::Values("ja", "en"),
                                            ::testing::ValuesIn(ScreenTour::stopNames())),
                         ScreenTour::paramName);

}  // namespace
