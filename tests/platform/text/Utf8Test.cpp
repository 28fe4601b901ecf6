/*
 * Checks the UTF-8 helpers on sound and broken input. Counting, cutting and finding the last start
 * go by lead bytes and accept malformed text, while decode() and valid() are strict. The expected
 * byte offsets in MIXED are 0, 1, 3 and 6, with the end at 10.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

using namespace platform;

namespace {

// "aé" then "あ" then "😀": 1, 2, 3 and 4 bytes.
const std::string MIXED = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80";

struct Cut {
    std::string text;
    // Asking for more code points than there are gives the whole text: 9 of MIXED's 4 yields 10
    // bytes.
    size_t n;
    size_t bytes;
};

TEST(Utf8, CountsAndCutsByLeadBytes) {
    // The strings with stray bytes are joined from two parts because a hex escape takes in every
    // hex digit that follows: "\x80b" would be read as one escape. In the last row the two strays
    // ahead of the first lead byte are taken along with it, which makes 3 bytes.
    const Cut cuts[] = {
        {MIXED, 0, 0},
        {MIXED, 1, 1},
        {MIXED, 2, 3},
        {MIXED, 3, 6},
        {MIXED, 4, 10},
        {MIXED, 9, 10},
        {"", 3, 0},
        // A stray continuation byte rides with the code point before it.
        {std::string("a\x80") + "b", 1, 2},
        {std::string("\x80\x80") + "ab", 1, 3},
    };
    for (const Cut& c : cuts)
        EXPECT_EQ(utf8::bytesOfFirst(c.text, c.n), c.bytes) << c.n << " of " << c.text.size() << " bytes";
    EXPECT_EQ(utf8::count(MIXED), 4u);
    // Only the a counts; stray continuation bytes add nothing, wherever they stand.
    EXPECT_EQ(utf8::count(std::string("\x80") + "a\x80"), 1u);
}

TEST(Utf8, FindsWhereTheLastCodePointStarts) {
    EXPECT_EQ(utf8::lastStart(MIXED), 6u);
    EXPECT_EQ(utf8::lastStart("ab"), 1u);
    // A lead byte whose continuation is cut off still counts as a start.
    EXPECT_EQ(utf8::lastStart("a\xC3"), 1u);
    // With no lead byte to find, the answer is 0, the same as for an empty text.
    EXPECT_EQ(utf8::lastStart("\x80\x80"), 0u);
    EXPECT_EQ(utf8::lastStart(""), 0u);
}

struct Sequence {
    std::string bytes;
    char32_t codePoint;
    // Needed besides the code point, because a genuine U+FFFD (EF BF BD) decodes to the same value
    // but is well formed and three bytes long.
    bool wellFormed;  // false: U+FFFD over one byte
};

TEST(Utf8, DecodesOnlyWellFormedSequences) {
    const Sequence sequences[] = {
        {"A", 0x41, true},
        {"\xC3\xA9", 0xE9, true},
        {"\xE3\x81\x82", 0x3042, true},
        {"\xEF\xBF\xBD", 0xFFFD, true},
        {"\xF0\x9F\x98\x80", 0x1F600, true},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, true},
        {"\x80", 0xFFFD, false},              // continuation without a lead
        {"\xC0\xA0", 0xFFFD, false},          // over-long space
        {"\xE0\x80\xA0", 0xFFFD, false},      // over-long space in three bytes
        {"\xF0\x80\x80\xA0", 0xFFFD, false},  // and in four
        {"\xED\xA0\x80", 0xFFFD, false},      // surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 0xFFFD, false},
        {"\xE3\x81", 0xFFFD, false},      // cut short
        {"\xE3\x41\x82", 0xFFFD, false},  // broken by an ASCII byte
    };
    for (const Sequence& s : sequences) {
        utf8::Decoded d = utf8::decode(s.bytes, 0);
        EXPECT_EQ(d.codePoint, s.codePoint) << testing::PrintToString(s.bytes);
        EXPECT_EQ(d.wellFormed, s.wellFormed) << testing::PrintToString(s.bytes);
        // A malformed sequence has length 1 however many bytes it seems to span, so a reader
        // stepping by length moves on and looks at the next byte afresh.
        EXPECT_EQ(d.length, s.wellFormed ? s.bytes.size() : 1u) << testing::PrintToString(s.bytes);
        // With a letter on both sides, the cut-short sequence runs into "y" here, where decode()
        // above ran into the end of the text.
        EXPECT_EQ(utf8::valid("x" + s.bytes + "y"), s.wellFormed) << testing::PrintToString(s.bytes);
    }
}

TEST(Utf8, DecodesAtAnOffset) {
    // Offset 3 skips the one-byte a and the two-byte é.
    utf8::Decoded d = utf8::decode(MIXED, 3);
    EXPECT_EQ(d.codePoint, 0x3042u);
    EXPECT_EQ(d.length, 3u);
    EXPECT_TRUE(utf8::valid(MIXED));
    EXPECT_TRUE(utf8::valid(""));
}

}  // namespace
