/*
 * Pins down the clock's tick arithmetic at and beyond the ends of its range, 0 and MAX_TICKS. Each
 * test sets a manual time, so results do not depend on the machine's clock and can be compared
 * exactly.
 */
#include "platform/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::DeviceClock;

namespace {

constexpr int64_t SECOND = DeviceClock::TICKS_PER_SECOND;
// 2026-01-01T00:00:00Z
constexpr int64_t NOW = DeviceClock::UNIX_EPOCH_TICKS + 1767225600LL * SECOND;

// Moves far outside the calendar stop at its ends instead of overflowing.
TEST(DeviceClockTest, MovesStayInsideTheCalendar) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // With 10,000,000 ticks a second, 1e12 s is 1e19 ticks, more than int64_t holds, while 9e11 s
    // is 9e18 and still fits. NaN leaves the time as it was.
    struct Case {
        int64_t start;
        double seconds;
        int64_t expected;
    } cases[] = {
        {NOW, 1.5, NOW + 15'000'000},
        {NOW, -3600, NOW - 3600 * SECOND},
        {NOW, 1e12, DeviceClock::MAX_TICKS},
        {NOW, -1e12, 0},
        {NOW, 9e11, DeviceClock::MAX_TICKS},
        {NOW, -7e10, 0},
        {NOW, 1e300, DeviceClock::MAX_TICKS},
        {NOW, inf, DeviceClock::MAX_TICKS},
        {NOW, -inf, 0},
        {NOW, std::nan(""), NOW},
        {DeviceClock::MAX_TICKS, 1, DeviceClock::MAX_TICKS},
        {DeviceClock::MAX_TICKS, -1, DeviceClock::MAX_TICKS - SECOND},
        {0, -1, 0},
    };
    for (const auto& c : cases) {
        DeviceClock clock;
        clock.setManual(c.start);
        clock.advance(c.seconds);
        EXPECT_EQ(clock.utcTicks(), c.expected) << c.start << " + " << c.seconds;
    }
}

TEST(DeviceClockTest, SettingOutsideTheCalendarTakesTheNearestEnd) {
    DeviceClock clock;
    clock.setManual(-5);
    EXPECT_EQ(clock.utcTicks(), 0);
    clock.setManual(INT64_MAX);
    EXPECT_EQ(clock.utcTicks(), DeviceClock::MAX_TICKS);
    // The clamp has to come before the conversion to an integer: casting a double outside
    // int64_t's range is undefined behaviour.
    EXPECT_EQ(DeviceClock::fromUnixSeconds(1e20), DeviceClock::MAX_TICKS);
    EXPECT_EQ(DeviceClock::fromUnixSeconds(-1e20), 0);
}

TEST(DeviceClockTest, ManyFrameStepsAddUpWithoutDrift) {
    DeviceClock clock;
    clock.setManual(NOW);
    // 216,000 steps of 0.25 s make 54,000 s, or 60 * 900. Each step is exactly 2,500,000 ticks, so
    // even one lost tick per step would fail the comparison.
    for (int i = 0; i < 60 * 3600; ++i)
        clock.advance(0.25);
    EXPECT_EQ(clock.utcTicks(), NOW + 60 * 900 * SECOND);
}

}  // namespace
