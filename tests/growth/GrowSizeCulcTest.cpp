/*
 * Checks a size that is zero up to the start day, rises in a straight line and holds at the
 * maximum from the end day on.
 */
#include <gtest/gtest.h>

#include "growth/GrowSizeCulc.h"

namespace {

TEST(GrowSizeCulcTest, RampsFromStartToEndThenStaysFlat) {
    struct Case {
        float day, start, end, max, expected;
    };
    // Day 55 on the ramp 10 to 100 is 45 of 90 days, half of the maximum 100, so 50.
    for (Case c : {Case{-3, 0, 10, 50, 0},
                   {0, 0, 10, 50, 0},
                   {2, 0, 10, 50, 10},
                   {9.5f, 0, 10, 50, 47.5f},
                   {10, 0, 10, 50, 50},
                   {11, 0, 10, 50, 50},
                   {55, 10, 100, 100, 50},
                   {10, 10, 100, 100, 0},
                   {5000, 1000, 10000, 10, 4.4444447f},
                   {20000, 1000, 10000, 10, 10}}) {
        EXPECT_FLOAT_EQ(GrowSizeCulc::getAttachSize(c.day, c.start, c.end, c.max), c.expected)
            << "day " << c.day << " ramp " << c.start << ".." << c.end;
    }
}

}  // namespace
