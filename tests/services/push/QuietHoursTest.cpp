/*
 * Checks how a text such as "22:00-08:00" becomes quiet hours and how they move a reminder's
 * moment. The first tests call parse() and adjust() directly, on a clock the test sets. The later
 * ones go through the setting in config.json and LocalPushWrapper, and read the result from the
 * scheduler's pending list. Times are compared as minutes after a known start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Context.h"
#include "platform/sdk/LocalNotificationScheduler.h"
#include "platform/time/DeviceClock.h"
#include "save/DateUtil.h"
#include "services/push/LocalPushWrapper.h"
#include "services/push/QuietHours.h"
#include "support/TestContext.h"

namespace {

constexpr int64_t MINUTE = 60 * platform::DeviceClock::TICKS_PER_SECOND;

// Bounds are minutes after midnight, so 22:00 is 22 * 60 = 1320 and 06:15 is 375. Hours may run
// over midnight, but a start equal to the end is refused. A refusal must also give its reason in
// `why`.
TEST(QuietHoursTest, OnlyTheHoursAndMinutesFormIsTaken) {
    struct Case {
        const char* text;
        int start, end;  // -1: refused
    } cases[] = {
        {"22:00-08:00", 1320, 480},
        {"00:30-06:15", 30, 375},
        {"13:00-14:00", 780, 840},
        {"24:00-08:00", -1, -1},
        {"22:60-08:00", -1, -1},
        {"8:00-09:00", -1, -1},
        {"22:00 08:00", -1, -1},
        {"22:00-08:00 ", -1, -1},
        {"08:00-08:00", -1, -1},
        {"ab:cd-ef:gh", -1, -1},
        {"", -1, -1},
    };
    for (const auto& c : cases) {
        std::string why;
        auto hours = QuietHours::parse(c.text, why);
        if (c.start < 0) {
            EXPECT_FALSE(hours) << c.text;
            EXPECT_FALSE(why.empty()) << c.text;
            continue;
        }
        // ASSERT and not EXPECT, since the optional is dereferenced below.
        ASSERT_TRUE(hours) << c.text << ": " << why;
        EXPECT_EQ(hours->startMinute, c.start) << c.text;
        EXPECT_EQ(hours->endMinute, c.end) << c.text;
    }
}

// A moment inside the hours moves to their end on the device's wall clock; one outside stays.
TEST(QuietHoursTest, AMomentInsideMovesToTheirEnd) {
    struct Case {
        const char* hours;
        int offsetMinutes;     // the device's UTC offset
        double fireInMinutes;  // from 2026-01-01T00:00Z
        double firesInMinutes;
    } cases[] = {
        {"22:00-08:00", 0, 1152, 1152},        // 19:12: outside
        {"22:00-08:00", 0, 5760, 5760 + 480},  // 00:00 on day 5: to 08:00
        {"22:00-08:00", 0, 22 * 60, 32 * 60},  // the start itself is inside
        {"22:00-08:00", 0, 32 * 60, 32 * 60},  // the end itself is outside
        {"22:00-08:00", 540, 1152, 1380},      // 04:12 the next day in Tokyo: to 08:00
        {"22:00-08:00", -300, 1620, 2220},     // 22:00 in New York: to 08:00 there, 13:00 UTC
        {"13:00-14:00", 0, 13 * 60 + 30, 14 * 60},
        {"13:00-14:00", 0, 14 * 60 + 0.5, 14 * 60 + 0.5},  // within the end's minute: outside
    };
    for (const auto& c : cases) {
        marlo::test::TestContext t;
        t.ctx().clock().setFixedOffset(c.offsetMinutes);
        std::string why;
        QuietHours hours = *QuietHours::parse(c.hours, why);
        DateTime start = DateUtil::getNow();
        // The product is cut to whole ticks only after scaling, so the half minute of the last
        // case survives as 30 seconds.
        DateTime fire{start.ticks + static_cast<int64_t>(c.fireInMinutes * MINUTE), start.kind};
        EXPECT_DOUBLE_EQ(static_cast<double>(hours.adjust(fire).ticks - start.ticks) / MINUTE,
                         c.firesInMinutes)
            << c.hours << " at UTC" << c.offsetMinutes << " in " << c.fireInMinutes;
    }
}

// At 02:00 UTC the offset is still 0, so the moment is inside the hours. By their end it is 60
// minutes, which puts 08:00 local at 420 minutes after the start; the offset of the original
// moment would give 480.
TEST(QuietHoursTest, TheEndIsOnTheWallClockAcrossAnOffsetChange) {
    marlo::test::TestContext t;
    int64_t start = t.ctx().clock().utcTicks();
    // Clocks go forward an hour at 03:00 UTC.
    t.ctx().clock().setOffsetRule([start](int64_t at) { return at >= start + 180 * MINUTE ? 60 : 0; });
    std::string why;
    QuietHours hours = *QuietHours::parse("22:00-08:00", why);
    DateTime fire{start + 120 * MINUTE, DateTime::Kind::Local};
    EXPECT_EQ((hours.adjust(fire).ticks - start) / MINUTE, 7 * 60) << "08:00 local is 07:00 UTC by then";
}

struct PushRun {
    explicit PushRun(const std::string& quietHours) {
        // Members are built before this body runs, so the data folder is there. The text goes into
        // the JSON unescaped and must hold no quote or backslash.
        std::ofstream(t.dataDir() / "config.json") << R"({"reminder_quiet_hours": ")" + quietHours + R"("})";
    }
    double firesIn(int minutes) {
        // Drops the reminder of an earlier call, so that the one at index 0 is this call's.
        Brell::LocalPushWrapper::clear();
        Brell::LocalPushWrapper::Notification n = Brell::LocalPushWrapper::create();
        n.title = "t";
        n.minutes = minutes;
        Brell::LocalPushWrapper::setNotification(n);
        const auto pending = t.ctx().localNotifications().pending();
        return static_cast<double>(pending.at(0).notification.fireTicks - t.ctx().clock().utcTicks()) /
               MINUTE;
    }
    marlo::test::TestContext t;
};

TEST(QuietHoursTest, TheSettingMovesAReminderThatWouldFireAtNight) {
    PushRun run("22:00-08:00");
    // 5760 minutes is midnight four days on, 480 before the end at 08:00.
    EXPECT_EQ(run.firesIn(5760), 6240);
    EXPECT_EQ(run.firesIn(1152), 1152);
}

TEST(QuietHoursTest, ASettingOfAnotherFormIsLoggedOnceAndLeavesThemOff) {
    PushRun run("10pm-8am");
    EXPECT_EQ(run.firesIn(5760), 5760);
    // The second reminder is what shows that the warning is not repeated.
    EXPECT_EQ(run.firesIn(5760), 5760);
    int lines = 0;
    for (const std::string& line : run.t.ctx().log().take())
        lines += line == "[WARN] reminder_quiet_hours \"10pm-8am\" ignored: not of the form HH:MM-HH:MM";
    EXPECT_EQ(lines, 1);
}

TEST(QuietHoursTest, OffByDefault) {
    marlo::test::TestContext t;
    EXPECT_FALSE(QuietHours::configured());
}

}  // namespace
