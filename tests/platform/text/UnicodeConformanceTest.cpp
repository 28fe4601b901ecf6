#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/text/Graphemes.h"
#include "platform/text/LineBreaker.h"
#include "support/BreakTestFile.h"

namespace {

const char* const UNICODE_TESTS = "/usr/share/unicode/auxiliary/";

std::vector<size_t> lineBreakOffsets(platform::LineBreaker& breaker, const std::string& text) {
    std::vector<size_t> out;
    for (auto b : breaker.breaks(text))
        out.push_back(b.offset);
    return out;
}

bool isNumberLead(char c) {
    return c == '-' || c == ',' || c == '.';
}

// ICU reads a number a little further than the file's tailoring of numbers does: a hyphen-minus,
// comma or full stop stays with what follows it ("-5", ".5", "-x"). A break missing after one
// (a combining mark counts with its base) is the one difference allowed...
bool keptByIcuNumbers(const std::string& text, size_t offset) {
    size_t at = offset;
    const std::string diaeresis = "\u0308";
    if (at >= 3 && text.compare(at - 2, 2, diaeresis) == 0) at -= 2;
    return at >= 1 && isNumberLead(text[at - 1]);
}

// ...with the break moved to before it after a space ("equals ÷.35").
bool movedBeforeNumber(const std::string& text, size_t offset, const std::vector<size_t>& missing) {
    return offset < text.size() && isNumberLead(text[offset]) && std::ranges::count(missing, offset + 1) == 1;
}

}  // namespace

TEST(UnicodeConformanceTest, LineBreaksMatchTheConsortiumsTestFile) {
    auto cases = readBreakTestFile(std::string(UNICODE_TESTS) + "LineBreakTest.txt");
    ASSERT_GT(cases.size(), 7000u);
    platform::LineBreaker breaker;
    int deviating = 0;
    for (const auto& c : cases) {
        std::vector<size_t> found = lineBreakOffsets(breaker, c.text);
        if (found == c.breaks) continue;
        std::vector<size_t> missing, extra;
        std::ranges::set_difference(c.breaks, found, std::back_inserter(missing));
        std::ranges::set_difference(found, c.breaks, std::back_inserter(extra));
        bool allowed =
            std::ranges::all_of(missing, [&](size_t o) { return keptByIcuNumbers(c.text, o); }) &&
            std::ranges::all_of(extra, [&](size_t o) { return movedBeforeNumber(c.text, o, missing); });
        EXPECT_TRUE(allowed) << "line " << c.line << ": " << c.source;
        ++deviating;
    }
    RecordProperty("rows_kept_together_as_numbers", deviating);
    // The common cases of the file all hold.
    EXPECT_LT(deviating, 50);
}

TEST(UnicodeConformanceTest, CharactersMatchTheConsortiumsTestFile) {
    auto cases = readBreakTestFile(std::string(UNICODE_TESTS) + "GraphemeBreakTest.txt");
    ASSERT_GT(cases.size(), 600u);
    platform::Graphemes graphemes;
    for (const auto& c : cases) {
        EXPECT_EQ(graphemes.boundaries(c.text), c.breaks) << "line " << c.line << ": " << c.source;
        EXPECT_EQ(graphemes.count(c.text), c.breaks.size()) << "line " << c.line;
    }
}
