/*
 * Checks random identifiers at three levels: the finished text, the formatting of given bits, and
 * the raw bits from the system source.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random/SystemRandom.h"

namespace {

using platform::SystemRandom;

TEST(SystemRandomTest, GuidsAreVersionFourAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string g = SystemRandom::guid();
        ASSERT_EQ(g.size(), 36u);
        // Index 14 opens the third group and holds the version; index 19 opens the fourth, whose
        // top two bits are fixed to 10, leaving 8, 9, a or b.
        EXPECT_EQ(g[14], '4');
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos);
        EXPECT_EQ(g.find_first_not_of("0123456789abcdef-"), std::string::npos);
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(SystemRandomTest, FormatKeepsEveryBitButTheStampedOnes) {
    EXPECT_EQ(SystemRandom::formatGuid(0, 0), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(SystemRandom::formatGuid(~0ULL, ~0ULL), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    // Two digits change: c becomes 4, and f (1111) becomes b (1011).
    EXPECT_EQ(SystemRandom::formatGuid(0x0123456789abcdefULL, 0xfedcba9876543210ULL),
              "01234567-89ab-4def-bedc-ba9876543210");
}

TEST(SystemRandomTest, BitsFillBothHalves) {
    // All 128 bits come from the source: over a few draws every bit position is seen set.
    uint64_t seenHi = 0, seenLo = 0;
    for (int i = 0; i < 64; ++i) {
        auto [hi, lo] = SystemRandom::bits128();
        // OR keeps a bit once seen.
        seenHi |= hi;
        seenLo |= lo;
    }
    EXPECT_EQ(seenHi, ~0ULL);
    EXPECT_EQ(seenLo, ~0ULL);
}

}  // namespace
