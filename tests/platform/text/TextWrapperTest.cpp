/*
 * Wraps Japanese and Latin texts with a simple width function and compares the resulting lines.
 * The rows cover where a break is allowed, which allowed break is preferred, how explicit line
 * breaks count, and what balancing changes. Widths are chosen so that a line often ends right at a
 * rule's edge.
 */
#include <gtest/gtest.h>

#include "platform/text/TextWrapper.h"

namespace {

// Latin letters 10 wide, every other character 20, like a font's half and full widths.
float measure(std::string_view text) {
    float width = 0;
    // The bytes must be unsigned: where char is signed, a byte from 0x80 up would be negative and
    // pass as a Latin letter.
    for (unsigned char c : text) {
        if (c < 0x80) width += 10;
        // Only lead bytes add width; continuation bytes (0x80 to 0xBF) match neither test. U+200B
        // and U+0301 therefore measure 20 too, although a real font would give them none.
        if (c >= 0xC0) width += 20;
    }
    return width;
}

struct Case {
    const char* what;
    const char* text;
    float width;
    bool balance;
    std::vector<std::string> lines;
};

}  // namespace

TEST(TextWrapperTest, BreaksWhereTheRulesAllowAndPrefersPhraseMarks) {
    // In the first row よ would still fit, ending at exactly 300, but 。 may not start a line, so
    // both move down. In the row with the mark at the edge, あいう fills the 60 by itself, so the
    // mark must not count towards the width. An accented e measures 30 against a width of 20 and
    // still stays whole.
    const Case cases[] = {
        {"a closing mark never starts a line",
         "次の動画は24時間後に見られるよ。",
         300,
         false,
         {"次の動画は24時間後に見られる", "よ。"}},
        {"a small kana stays with its syllable", "きょうはちょっと", 120, false, {"きょうは", "ちょっと"}},
        {"the prolonged sound mark stays too", "あいうえおカー", 120, false, {"あいうえお", "カー"}},
        {"lines end at phrase marks",
         "ごはんを\u200Bあげると\u200Bごきげんに\u200Bなるよ。",
         240,
         false,
         {"ごはんをあげると", "ごきげんになるよ。"}},
        {"a phrase wider than the line is broken inside",
         "あいうえおかきくけこ\u200Bさしす",
         120,
         false,
         {"あいうえおか", "きくけこ", "さしす"}},
        {"a mark at the width's edge", "あいう\u200Bえお", 60, false, {"あいう", "えお"}},
        {"a line break that follows a full line adds no empty line",
         "あいうえおかきく\nけこ",
         160,
         false,
         {"あいうえおかきく", "けこ"}},
        {"a break at the very end adds no line", "one two\n", 70, false, {"one two"}},
        {"an empty line asked for stays", "one\n\ntwo", 70, false, {"one", "", "two"}},
        {"words wrap at spaces",
         "Tap the water and drop a snack.",
         280,
         false,
         {"Tap the water and drop a", "snack."}},
        {"balanced lines leave no lone last word",
         "Tap the water and drop a snack.",
         280,
         true,
         {"Tap the water and", "drop a snack."}},
        {"a lone last word takes the word before it along",
         "little by little",
         120,
         true,
         {"little", "by little"}},
        {"a word wider than the line is cut between letters",
         "abcdefghij",
         40,
         false,
         {"abcd", "efgh", "ij"}},
        {"a combining accent stays with its letter",
         "e\u0301e\u0301e\u0301",
         20,
         false,
         {"e\u0301", "e\u0301", "e\u0301"}},
    };
    platform::TextWrapper wrapper;
    for (const Case& c : cases)
        EXPECT_EQ(wrapper.wrap(c.text, c.width, measure, c.balance), c.lines) << c.what;
}

// Unlike the empty line between two line breaks, which is kept as "", an empty text gives an empty
// list and not a list with one empty line.
TEST(TextWrapperTest, AnEmptyTextHasNoLines) {
    platform::TextWrapper wrapper;
    EXPECT_TRUE(wrapper.wrap("", 100, measure).empty());
}
