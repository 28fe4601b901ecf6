/*
 * Checks how a moment is saved as decimal text and how elapsed time is measured from it. A moment
 * holds UTC ticks plus a kind, and the kind sits in the top two bits of the saved 64-bit number.
 * The time-zone offset enters when wall-clock ticks are asked for, so neither the text nor the
 * elapsed seconds depend on it. The tests drive the context's clock by hand, and a moment must be
 * taken before the clock is moved for the difference to show.
 */
#include "save/DateUtil.h"

#include <gtest/gtest.h>

#include "support/TestContext.h"

namespace {

constexpr int64_t SECOND = platform::DeviceClock::TICKS_PER_SECOND;
constexpr int64_t MINUTE = 60 * SECOND;
// 2026-01-01T00:00:00Z, the test clock's start.
constexpr int64_t NEW_YEAR = platform::DeviceClock::UNIX_EPOCH_TICKS + 1767225600LL * SECOND;

class DateUtilTest : public ::testing::Test {
protected:
    platform::DeviceClock& clock() { return t.ctx().clock(); }
    marlo::test::TestContext t;
};

// 0001-01-01 to 2026-01-01 is 739,616 days (719,162 to 1970, then 56 years with 14 leap days),
// so the instant is 739,616 x 864,000,000,000 = 639,028,224,000,000,000 ticks. Setting bit 63
// reads as that minus 2^63: 639,028,224,000,000,000 - 9,223,372,036,854,775,808.
TEST_F(DateUtilTest, KnownInstantGivesKnownText) {
    DateTime now = DateUtil::getNow();
    EXPECT_EQ(now.ticks, 639'028'224'000'000'000);
    // Local marks how the moment is to be shown; the ticks beside it are still UTC, and
    // toLocalTicks adds the offset.
    EXPECT_EQ(now.kind, DateTime::Kind::Local);
    EXPECT_EQ(DateUtil::toBinaryStr(now), "-8584343812854775808");
}

TEST_F(DateUtilTest, TextDoesNotDependOnTheTimeZone) {
    std::string inLondon = DateUtil::toBinaryStr(DateUtil::getNow());
    clock().setFixedOffset(9 * 60);
    EXPECT_EQ(DateUtil::toBinaryStr(DateUtil::getNow()), inLondon);
}

TEST_F(DateUtilTest, TextRoundTripsToTheSameMomentAndWallClock) {
    clock().setFixedOffset(9 * 60);
    // Seven decimals reach down to a single tick (123,456,789 of them), so a round trip that
    // dropped part of a second would fail.
    clock().advance(12.3456789);
    DateTime now = DateUtil::getNow();
    std::optional<DateTime> back = DateUtil::parseFromBinaryStr(DateUtil::toBinaryStr(now));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, now);
    EXPECT_EQ(DateUtil::toLocalTicks(*back), now.ticks + 9 * 60 * MINUTE);
    // With one argument the end is the clock's present moment. The clock has not moved since
    // getNow, so the result is exactly zero.
    EXPECT_EQ(DateUtil::getPassedTime(*back), 0.0);
}

TEST_F(DateUtilTest, OtherKindsReadUnchanged) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Bits 62 and 63 hold the kind: 2^62 + 639,028,224,000,000,000 = 5,250,714,242,427,387,904 is
    // Utc, and bit 63 alone is a Local moment of zero ticks.
    const Case cases[] = {
        {"639028224000000000", {NEW_YEAR, DateTime::Kind::Unspecified}},
        {"5250714242427387904", {NEW_YEAR, DateTime::Kind::Utc}},  // bit 62 set
        {"0", {0, DateTime::Kind::Unspecified}},
        {"-9223372036854775808", {0, DateTime::Kind::Local}},
    };
    for (const Case& c : cases) {
        std::optional<DateTime> d = DateUtil::parseFromBinaryStr(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(*d, c.expected) << c.text;
        EXPECT_EQ(DateUtil::toBinaryStr(*d), c.text);
    }
    clock().setFixedOffset(60);
    // A Utc moment ignores the one-hour offset, unlike a Local one.
    EXPECT_EQ(DateUtil::toLocalTicks({NEW_YEAR, DateTime::Kind::Utc}), NEW_YEAR);
}

TEST_F(DateUtilTest, RejectsTextThatIsNoDate) {
    // 9223372036854775808 is 2^63, one more than a signed 64-bit number holds.
    const char* bad[] = {"", "-", "abc", "12a", " 1", "1 ", "+1", "1.5", "0x10", "9223372036854775808",
                         // ticks past 9999-12-31 in an unspecified and a local moment
                         "3155378976000000000", "-6067993060854775808"};
    for (const char* text : bad)
        EXPECT_FALSE(DateUtil::parseFromBinaryStr(text)) << text;
}

TEST_F(DateUtilTest, ElapsedTimeIsRealTimeAcrossADaylightSavingChange) {
    // Clocks go forward one hour at 01:00 UTC.
    constexpr int64_t change = NEW_YEAR + 60 * MINUTE;
    // Offsets are in minutes. The lambda can read change without capturing it because it is a
    // constexpr value.
    clock().setOffsetRule([](int64_t utc) { return utc < change ? 60 : 120; });
    clock().setManual(change - 30 * MINUTE);
    DateTime before = DateUtil::getNow();
    clock().advance(3600);
    DateTime after = DateUtil::getNow();

    // From 00:30 to 01:30 UTC the wall clock goes from 01:30 to 03:30: two hours shown, one hour
    // passed.
    EXPECT_EQ(DateUtil::toLocalTicks(after) - DateUtil::toLocalTicks(before), 120 * MINUTE);
    EXPECT_DOUBLE_EQ(DateUtil::getPassedTime(before, after), 3600.0);
}

TEST_F(DateUtilTest, ElapsedTimeIsRealTimeAcrossATimeZoneChange) {
    DateTime saved = *DateUtil::parseFromBinaryStr(DateUtil::toBinaryStr(DateUtil::getNow()));
    clock().setFixedOffset(-8 * 60);
    clock().advance(600);
    // Subtracting wall-clock readings would mix the offset change into these 600 seconds.
    EXPECT_DOUBLE_EQ(DateUtil::getPassedTime(*DateUtil::parseFromBinaryStr(DateUtil::toBinaryStr(saved))),
                     600.0);
}

TEST_F(DateUtilTest, ClockSetBackGivesNegativeElapsedTime) {
    DateTime saved = DateUtil::getNow();
    clock().setManual(clock().utcTicks() - 3600 * SECOND);
    // The sign is kept, not clamped to zero, so callers must be ready for a negative duration.
    EXPECT_DOUBLE_EQ(DateUtil::getPassedTime(saved), -3600.0);
    EXPECT_DOUBLE_EQ(DateUtil::getPassedTime(saved, DateUtil::getNow()), -3600.0);
}

TEST_F(DateUtilTest, ElapsedTimeKeepsFractions) {
    DateTime from{NEW_YEAR, DateTime::Kind::Local};
    DateTime to{NEW_YEAR + 15'000'001, DateTime::Kind::Local};
    EXPECT_DOUBLE_EQ(DateUtil::getPassedTime(from, to), 1.5000001);
}

}  // namespace
