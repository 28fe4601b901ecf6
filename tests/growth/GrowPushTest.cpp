/*
 * Checks which reminders GrowPush schedules for an animal, and when. Fullness and cleaness fall at
 * a steady rate, and a reminder belongs to the moment a value reaches a level: 50 and 10 for
 * fullness, 20 for cleaness. The tests set the values on a GrowModel, call setNotifications and
 * read the scheduler's pending list back as minutes from now. Further tests cover the channel, a
 * reminder that falls due while the game runs, and the quiet hours that may shift one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "growth/GrowModel.h"
#include "growth/GrowPush.h"
#include "platform/core/Context.h"
#include "platform/desktop/InGameScheduler.h"
#include "services/push/LocalNotificationWrapper.h"
#include "support/TestContext.h"

namespace {

using Scheduler = platform::sdk::LocalNotificationScheduler;

// The game's scheduler, with the channels it was asked to register.
class ChannelLog : public platform::InGameScheduler {
public:
    ChannelLog() : InGameScheduler([](const Channel*, const Notification&) {}) {}
    // Records the channel and then passes it on, so that scheduling works as it does in the base
    // class.
    void registerChannel(const Channel& channel) override {
        channels.push_back(channel);
        InGameScheduler::registerChannel(channel);
    }
    std::vector<Channel> channels;
};

struct Reminder {
    std::string title;
    std::string body;
    double minutes;
    bool operator==(const Reminder&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// Reminder for a failed comparison to print readable text.
void PrintTo(const Reminder& r, std::ostream* os) {
    *os << r.title << " / " << r.body << " in " << r.minutes;
}

class GrowPushTest : public ::testing::Test {
protected:
    // The model is created on the first call and reused after that, so a test can schedule again
    // for the same animal with new values.
    GrowModel& model(float fullness, float cleaness, const std::string& name = "Momo") {
        if (!grow) grow = &t.ctx().scene().create("GrowModel").add<GrowModel>();
        grow->param.fullness = fullness;
        grow->param.cleaness = cleaness;
        grow->param.name = name;
        return *grow;
    }
    std::vector<Reminder> pending() {
        std::vector<Reminder> out;
        // Ticks are 100 nanoseconds, so 600,000,000 make a minute. The tests read the list without
        // moving the clock after scheduling, so whole minutes come out exact and can be compared
        // with ==.
        int64_t now = t.ctx().clock().utcTicks();
        for (const auto& p : t.ctx().localNotifications().pending())
            out.push_back({p.notification.title, p.notification.text,
                           static_cast<double>(p.notification.fireTicks - now) / 600'000'000});
        return out;
    }

    marlo::test::TestContext t;
    // The scene owns the model; this only points to it and stays null until model() is first
    // called.
    GrowModel* grow = nullptr;
};

TEST_F(GrowPushTest, MinutesUntilAValueFallsToALevel) {
    // The base is the number of seconds a value takes to fall from 100 to 0. From 70 to 50 is 20
    // percent of 345600, which is 69120 seconds or 1152 minutes. Part minutes are cut off: 50.01
    // is about 35 seconds above 50 and gives 0. A value at or below the level, or not a number,
    // gives 0 too.
    struct Case {
        float current;
        int base;
        float timing;
        int minutes;
    } cases[] = {
        {70, 345600, 50, 1152},  {70, 345600, 10, 3456},
        {70, 691200, 20, 5760},  {40, 345600, 50, 0},
        {40, 345600, 10, 1728},  {15, 691200, 20, 0},
        {50, 345600, 50, 0},     {50.01f, 345600, 50, 0},
        {100, 345600, 10, 5184}, {std::numeric_limits<float>::quiet_NaN(), 345600, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GrowPush::_makeMinutes(c.current, c.base, c.timing), c.minutes)
            << c.current << " to " << c.timing << " over " << c.base;
}

TEST_F(GrowPushTest, EachValueRemindsOfTheLevelsStillAhead) {
    const Reminder middle{"Kai is calling you", "Kai is getting a little hungry. Snack time!", 0};
    const Reminder bottom{"Kai is super hungry!", "Kai's tummy is rumbling! Please come feed Kai soon.", 0};
    const Reminder water{"Kai's water is getting cloudy",
                         "The tank needs a clean. Kai would love fresh water!", 0};
    auto at = [](Reminder r, double minutes) {
        r.minutes = minutes;
        return r;
    };
    // A level already reached gets no reminder, and being exactly on it counts as reached: 10 and
    // 20 leave the list empty. The expected order is the pending list's own: middle, bottom,
    // water.
    struct Case {
        float fullness, cleaness;
        std::vector<Reminder> expected;
    } cases[] = {
        {70, 70, {at(middle, 1152), at(bottom, 3456), at(water, 5760)}},
        {40, 70, {at(bottom, 1728), at(water, 5760)}},
        {70, 15, {at(middle, 1152), at(bottom, 3456)}},
        {10, 20, {}},
    };
    for (const auto& c : cases) {
        GrowPush::setNotifications(model(c.fullness, c.cleaness, "Kai"));
        EXPECT_EQ(pending(), c.expected) << c.fullness << " / " << c.cleaness;
    }
}

TEST_F(GrowPushTest, ASecondScheduleReplacesTheFirstAndLogsEachReminder) {
    GrowPush::setNotifications(model(70, 70));
    // Drops the lines of the first schedule, so that the log compared below holds the second one's
    // alone.
    t.ctx().log().take();
    GrowPush::setNotifications(model(40, 15, "Kai"));
    // Fullness 40 is already below 50 and cleaness 15 below 20, so one reminder remains, 30
    // percent of 345600 seconds away. Any of the first schedule's three would show up here if they
    // were not cancelled.
    EXPECT_EQ(pending(),
              (std::vector<Reminder>{
                  {"Kai is super hungry!", "Kai's tummy is rumbling! Please come feed Kai soon.", 1728}}));
    EXPECT_EQ(t.ctx().log().take(),
              std::vector<std::string>{"[INFO] LocalNotification_Kai is super hungry!_Kai's tummy is "
                                       "rumbling! Please come feed Kai soon."});
}

TEST_F(GrowPushTest, TheChannelIsRegisteredOnceARunUnderTheAppsId) {
    auto scheduler = std::make_unique<ChannelLog>();
    // Taken before the move: the context then owns the scheduler, but the object stays where it
    // is, so the reference holds.
    ChannelLog& channels = *scheduler;
    t.ctx().setLocalNotifications(std::move(scheduler));
    GrowPush::setNotifications(model(70, 70));
    // A new id after the first schedule must change nothing: no second channel is registered, and
    // the reminders scheduled next still carry the first id.
    LocalNotificationWrapper::setChannelId("another.channel");
    GrowPush::setNotifications(model(70, 70));
    ASSERT_EQ(channels.channels.size(), 1u);
    const Scheduler::Channel& c = channels.channels[0];
    EXPECT_EQ(c.id, "com.example.marlo");
    EXPECT_EQ(c.name, "com.example.marlo");
    EXPECT_EQ(c.importance, Scheduler::Importance::High);
    EXPECT_EQ(c.description, "Notifications");
    for (const auto& p : channels.pending()) {
        EXPECT_EQ(p.channelId, "com.example.marlo");
        EXPECT_EQ(p.notification.smallIcon, "icon_0");
        EXPECT_EQ(p.notification.largeIcon, "icon_1");
    }
}

// The game's own scheduler shows a due reminder as a log line while the game runs.
TEST_F(GrowPushTest, ADueReminderShowsWhileTheGameRuns) {
    // Empties the log on each call, so the second check cannot see lines from before the first.
    auto shown = [this] {
        std::vector<std::string> out;
        for (const std::string& line : t.ctx().log().take())
            if (line.find("notification due") != std::string::npos) out.push_back(line);
        return out;
    };
    // From 55 to 50 is 5 percent of 345600 seconds, or 288 minutes. The clock first stops at 287,
    // then goes one minute further; a frame has to run each time for the scheduler to notice.
    GrowPush::setNotifications(model(55, 70));
    t.ctx().clock().advance(287 * 60.0);
    t.frames(1);
    EXPECT_TRUE(shown().empty()) << "a minute early";
    t.ctx().clock().advance(60);
    t.frames(1);
    EXPECT_EQ(shown(),
              std::vector<std::string>{"[INFO] notification due: Momo is calling you: Momo is getting a "
                                       "little hungry. Snack time!"});
    // The shown reminder has left the list; those for fullness 10 and cleaness 20 are still ahead.
    EXPECT_EQ(pending().size(), 2u);
}

// Quiet hours hold a reminder until they end, but never until after the animal has died: then it
// comes as they begin, or at once when they began already.
TEST(GrowPushQuietHoursTest, NoReminderWaitsPastTheDeath) {
    // One point of fullness lasts 57.6 minutes, and the animal dies at 0. In the first case 10.45
    // points above 10 give 601 minutes, so 22:01; the 20.45 points down to 0 end at 07:38, before
    // the quiet hours do. The reminder therefore moves forward to 22:00, which is 600 minutes
    // after noon.
    struct Case {
        const char* hours;
        double clockHours;  // from midnight UTC, offset 0
        float fullness;
        double bottomInMinutes;
    } cases[] = {
        {"22:00-08:00", 12, 20.45f, 600},  // 22:01 would wait for 08:00; it dies at 07:38
        {"22:00-08:00", 12, 30, 1200},     // 07:12 waits for 08:00; it lives until 16:48
        {"22:00-08:00", 23, 12, 540},      // 00:55 waits for 08:00; it lives until 10:31
        {"00:00-23:00", 1, 15, 0},         // 05:48 would wait for 23:00; it dies at 15:24
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + " at " + std::to_string(c.clockHours));
        marlo::test::TestContext t;
        // The settings file has to be written before anything asks for the quiet hours, and each
        // case has its own context so that none sees another's settings.
        std::ofstream(t.dataDir() / "config.json") << R"({"reminder_quiet_hours": ")" << c.hours << R"("})";
        // With no offset local time equals UTC, so the quiet hours and clockHours are on the same
        // clock.
        t.ctx().clock().setFixedOffset(0);
        t.ctx().clock().advance(c.clockHours * 3600);
        auto& grow = t.ctx().scene().create("GrowModel").add<GrowModel>();
        grow.param.fullness = c.fullness;
        // Full cleaness puts the water reminder 80 percent of 691200 seconds away, more than six
        // days, so it comes last. That makes the hunger reminder the last but one.
        grow.param.cleaness = 100;
        grow.param.name = "Momo";
        GrowPush::setNotifications(grow);
        int64_t now = t.ctx().clock().utcTicks();
        auto pending = t.ctx().localNotifications().pending();
        ASSERT_FALSE(pending.empty());
        const auto& bottom = pending[pending.size() - 2].notification;  // before the water's
        EXPECT_EQ(bottom.title, "Momo is super hungry!");
        EXPECT_DOUBLE_EQ(static_cast<double>(bottom.fireTicks - now) / 600'000'000, c.bottomInMinutes);
    }
}

}  // namespace
