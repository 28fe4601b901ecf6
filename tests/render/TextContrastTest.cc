#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OffscreenGame.h"

#include "ScreenTour.h"

// Every text a player reads, measured against what is drawn behind it: 4.5:1, or 3:1 for large
// text (24 px, or 18.66 px bold, as drawn in the game's 540 x 960 window). Text under a dialog's
// dim waits for the dialog and is measured on its own screen.
namespace {

using platform::DrawItem;

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double ratio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool large(const DrawItem& item) {
    return item.fontSize >= 24 || (item.bold && item.fontSize >= 18.66f);
}

// The ratio nine tenths of the text's pixels reach: its colour laid over each pixel behind it
// against that pixel (the rest may sit on a passing bubble). 0 when it shows too little to read.
double contrastOf(const DrawItem& text, const std::vector<ScreenTexts::Ink>& ink) {
    std::vector<double> ratios;
    for (const ScreenTexts::Ink& at : ink) {
        double r = at.behind.r / 255.0, g = at.behind.g / 255.0, b = at.behind.b / 255.0;
        auto over = [&](float fg, double bg) { return fg * text.color.a + bg * (1 - text.color.a); };
        ratios.push_back(ratio(luminance(over(text.color.r, r), over(text.color.g, g), over(text.color.b, b)),
                               luminance(r, g, b)));
    }
    if (ratios.size() < 8) return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

using TextContrastTest = ScreenTour;

TEST_P(TextContrastTest, EveryTextReads) {
    int shown = eachText([](const DrawItem& item, const std::vector<ScreenTexts::Ink>& ink) {
        EXPECT_GE(contrastOf(item, ink), large(item) ? 3.0 : 4.5)
            << "\"" << item.text << "\" at " << item.fontSize << " px" << (item.bold ? " bold" : "");
    });
    EXPECT_GT(shown, 0) << "no text shows";
}

// The measure itself, on one caption drawn alone over a plain fill: it gives the ratio the two
// colours have.
TEST(TextContrastMeasureTest, GivesTheRatioOfTheTwoColours) {
    OffscreenGame game;
    struct Case {
        platform::Color text, fill;
        double expected;
    } cases[] = {
        {platform::Color::hex(0x767676), platform::Color::white(), 4.54},
        {platform::Color::hex(0x35405A), platform::Color::hex(0x49B6E8), 4.50},
        {platform::Color::hex(0xFFFFFF, 0.5f), platform::Color::hex(0x000000), 5.28},
    };
    for (const Case& c : cases) {
        platform::DrawList list;
        list.viewport = {0, 0, 540, 960};
        DrawItem fill;
        fill.kind = DrawItem::Kind::Rect;
        fill.dest = {0, 0, 540, 960};
        fill.color = c.fill;
        DrawItem text;
        text.kind = DrawItem::Kind::Text;
        text.dest = {100, 100, 300, 40};
        text.text = "Feed a little";
        text.fontSize = 24;
        text.color = c.text;
        list.items = {fill, text};
        EXPECT_NEAR(contrastOf(text, ScreenTexts(*game.backend, list).inkOf(1)), c.expected, 0.02)
            << c.expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrastTest,
                         ::testing::Combine(::testing::Values("ja", "en"),
                                            ::testing::ValuesIn(ScreenTour::stopNames())),
                         ScreenTour::paramName);

}  // namespace
