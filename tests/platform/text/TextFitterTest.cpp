/*
 * Fits texts into boxes using made-up font metrics, so the expected sizes and cuts can be worked
 * out by hand. Each row pairs a request with the full result: the lines, the font size and whether
 * text was cut. The fitter gets its measurements only through the two functions that metrics()
 * returns, and no real font is involved.
 */
#include <gtest/gtest.h>

#include "platform/text/TextFitter.h"

namespace {

// Every character is as wide as half the font size; a line is 1.25 font sizes high.
platform::TextFitter::Metrics metrics() {
    return {[](std::string_view text, float size) {
                float chars = 0;
                // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a
                // three-byte kana adds one character, not three.
                for (unsigned char c : text)
                    chars += (c & 0xC0) != 0x80;
                return chars * size / 2;
            },
            [](const std::vector<std::string>& lines, float size) { return lines.size() * size * 1.25f; }};
}

struct Case {
    const char* what;
    // Rows that stop after the wrap flag leave the remaining members at their defaults; only the
    // path row sets them.
    platform::TextFitter::Request request;
    platform::TextFitter::Result result;
};

using Ellipsis = platform::TextFitter::Ellipsis;

}  // namespace

TEST(TextFitterTest, ShrinksToTheFloorThenCutsWithAnEllipsis) {
    const Case cases[] = {
        {"a text that fits keeps its size",
         {"401 days", 100, 30, 20, 0.7f, false},
         {{"401 days"}, 20, false}},
        {"a wider one shrinks until it fits",
         {"10000 days", 90, 30, 20, 0.7f, false},
         {{"10000 days"}, 18, false}},
        {"at the floor it ends with an ellipsis",
         {"999999999 points", 100, 30, 20, 0.7f, false},
         {{"999999999 p..."}, 14, true}},
        {"Japanese ends in its one-character ellipsis",
         {"もももももももももももも", 70, 30, 20, 0.7f, false},
         {{"ももももももももも\u2026"}, 14, true}},
        {"a path keeps both ends",
         {"/home/me/Pictures/deep/shot.png", 140, 30, 20, 0.7f, false, false, Ellipsis::Middle},
         {{"/home/me/...shot.png"}, 14, true}},
        {"wrapped lines shrink to fit the height",
         {"aaaa bbbb cccc", 80, 45, 20, 0.5f, true},
         {{"aaaa bbbb", "cccc"}, 17, false}},
        {"lines past the height end in an ellipsis",
         {"aaaa bbbb cccc dddd", 40, 30, 20, 0.5f, true},
         {{"aaaa", "bbbb..."}, 10, true}},
    };
    // One fitter serves all rows, so a result must not depend on the texts fitted before it.
    platform::TextFitter fitter;
    for (const Case& c : cases) {
        auto got = fitter.fit(c.request, metrics());
        EXPECT_EQ(got.lines, c.result.lines) << c.what;
        EXPECT_EQ(got.fontSize, c.result.fontSize) << c.what;
        EXPECT_EQ(got.shortened, c.result.shortened) << c.what;
    }
}
