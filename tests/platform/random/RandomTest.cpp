/*
 * Checks the seeded generator by drawing many values and looking at their spread. The seeds are
 * fixed, so a pass or failure repeats exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random/Random.h"

namespace {

using platform::Random;

TEST(RandomTest, IntegerRangesIncludeBothEndsAndNothingElse) {
    struct Case {
        int a, b;
    } cases[] = {{0, 1}, {-1, 1}, {1, 3}, {5, 5}, {-3, -2}};
    for (const auto& c : cases) {
        Random r(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.rangeInt(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LE(v, c.b);
            seen.insert(v);
        }
        // The bounds were checked above, so a count of b - a + 1 distinct values means none was
        // missed: 3 for -1..1, and 1 for 5..5.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.b - c.a + 1)) << c.a << ".." << c.b;
    }
}

TEST(RandomTest, FloatRangesStayInsideAndSpreadOverThem) {
    Random r(3);
    // min and max start at the opposite ends so that the first draw replaces them.
    float lo = 10, hi = 15, min = hi, max = lo;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        min = std::min(min, v);
        max = std::max(max, v);
    }
    EXPECT_LT(min, 10.01f);
    EXPECT_GT(max, 14.99f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.next(), b.next());
    // a has already advanced by 100 draws, so a fresh generator supplies the first value of seed
    // 42.
    EXPECT_NE(Random(42).next(), c.next());
}

}  // namespace
