/*
 * Checks how reminders reach the desktop, either as systemd user timers that fire while the game
 * is closed or, when no service manager answers, as notifications shown by poll() as they come
 * due. A Desk supplies a runner that records commands instead of running them, both clocks and a
 * log; timers() gives the timer scheduler alone, make() the full one with its probes answered.
 * Commands run on another thread, so a test calls settle() or finish() before it reads what was
 * recorded. The tests that use ProcessRunner start real programs.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/desktop/CommandQueue.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/ProcessRunner.h"
#include "platform/desktop/UserTimerScheduler.h"
#include "platform/time/DeviceClock.h"

namespace {

using platform::CommandRunner;
using platform::DeviceClock;
using Scheduler = platform::sdk::LocalNotificationScheduler;
using Argv = std::vector<std::string>;

// Records every command; answers by program name (exit 0 unless told otherwise). Commands run on
// the queue's thread: read what it recorded after the queue has drained.
class FakeRunner : public CommandRunner {
public:
    // Commands whose result is waited for go to ran; those merely set going, like a notification
    // shown by the running game, go to started.
    std::vector<Argv> ran, started;
    std::map<std::string, Result> answers;

    // The answer depends on the program name alone: one set for "systemctl" serves the probe and
    // the later stop command alike.
    Result run(const Argv& argv) override {
        ran.push_back(argv);
        auto it = answers.find(argv[0]);
        return it == answers.end() ? Result{0, "", ""} : it->second;
    }
    void start(const Argv& argv) override { started.push_back(argv); }
};

// An upper limit, not a pause: the wait ends as soon as the commands are done, and its result
// tells whether they were.
constexpr std::chrono::seconds SETTLE{10};

// 2026-01-01T00:00:00Z
constexpr int64_t DAY0 = DeviceClock::UNIX_EPOCH_TICKS + 1767225600LL * DeviceClock::TICKS_PER_SECOND;
constexpr int64_t MINUTE = 60 * DeviceClock::TICKS_PER_SECOND;
// The fields are exit code, error in starting or waiting, and the program's own error output. The
// log shows this one as "exit 1: Failed to connect to bus: No medium found".
const CommandRunner::Result NO_BUS{1, "", "Failed to connect to bus: No medium found"};

struct Desk {
    std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
    // Used by timers() only. make() hands over the runner instead, so settle() says nothing about
    // that scheduler's commands; finish() has to be used there.
    std::shared_ptr<platform::CommandQueue> queue = std::make_shared<platform::CommandQueue>(runner);
    platform::Log log;
    int64_t deviceNow = DAY0;
    int64_t realNow = DAY0;

    Desk() { log.setEcho(false); }
    platform::NotifySend command() {
        // Turns an icon name into a path: "icon_1" becomes "/icons/icon_1.svg".
        return {"Marlo", [](const std::string& name) { return "/icons/" + name + ".svg"; }};
    }
    platform::UserTimerScheduler::Options options() {
        platform::UserTimerScheduler::Options o;
        o.unitPrefix = "marlo-reminder-0badf00d";
        o.environment = {"DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"};
        // Both clocks are read through this Desk whenever they are asked for, so it must outlive
        // the scheduler. Tests declare the scheduler after it, which destroys the scheduler first.
        o.deviceNow = [this] { return deviceNow; };
        o.realNow = [this] { return realNow; };
        o.runId = "r1";
        return o;
    }
    // Its probes answered.
    std::unique_ptr<Scheduler> make() {
        auto made = std::make_unique<platform::DesktopNotifications>(runner, command(), options(), log);
        EXPECT_TRUE(made->finish(SETTLE));
        return made;
    }
    std::unique_ptr<Scheduler> timers() {
        return std::make_unique<platform::UserTimerScheduler>(queue, command(), options(), log);
    }
    void settle() { EXPECT_TRUE(queue->drain(SETTLE)); }
    bool logged(const std::string& part) {
        for (const std::string& line : log.pending())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// Of the two icon names it is the second that ends up in the command, as icon_1.svg.
Scheduler::Notification reminder(const std::string& title, int64_t at) {
    return {title, "Momo is getting a little hungry.", "icon_0", "icon_1", at};
}

TEST(DesktopNotificationsTest, AReminderIsATransientTimerStartedAsAnArgumentVector) {
    Desk s;
    auto scheduler = s.timers();
    scheduler->registerChannel(
        {"com.example.marlo", "com.example.marlo", Scheduler::Importance::High, "Notifications"});
    // Shell words in a title stay one argument of the command, never a command of their own.
    scheduler->send("com.example.marlo", reminder("Momo's \"tank\"; $(rm -rf ~)", DAY0 + 1152 * MINUTE));
    s.settle();
    ASSERT_EQ(s.runner->ran.size(), 1u);
    // 1152 minutes after midnight are 19 h 12 min, hence 19:12:00. The unit name is the prefix,
    // the run id and a number counted from 1. The first "--" ends the options of systemd-run, the
    // second those of notify-send, and each "$" is doubled because the service manager would
    // expand it.
    EXPECT_EQ(s.runner->ran[0],
              (Argv{"systemd-run", "--user", "--collect", "--unit=marlo-reminder-0badf00d-r1-1",
                    "--description=Marlo reminder", "--on-calendar=2026-01-01 19:12:00 UTC",
                    "--setenv=DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus", "--", "notify-send",
                    "--app-name=Marlo", "--urgency=normal", "--icon=/icons/icon_1.svg", "--",
                    "Momo's \"tank\"; $$(rm -rf ~)", "Momo is getting a little hungry."}));
    ASSERT_EQ(scheduler->pending().size(), 1u);
    EXPECT_EQ(scheduler->pending()[0].notification.fireTicks, DAY0 + 1152 * MINUTE);
}

// Texts that the service manager would read as its own expansions.
const std::vector<std::pair<std::string, std::string>> LITERALS = {
    {"${HOME}$$x is calling you", "$${HOME}$$$$x is calling you"},
    {"$(id)", "$$(id)"},
    {"$HOME", "$$HOME"},
    {"100% %h %n %%", "100% %h %n %%"},
    {"two\nlines", "two\nlines"},
    {"--help", "--help"},
    {"-", "-"},
    {"", ""},
};

TEST(DesktopNotificationsTest, TheTimersCommandIsEscapedForTheServiceManager) {
    for (const auto& [text, word] : LITERALS) {
        SCOPED_TRACE(text);
        EXPECT_EQ(platform::UserTimerScheduler::literal(text), word);
        Desk s;
        auto scheduler = s.timers();
        // The body is the text with one more "$" in front, so its escaped form is the title's with
        // "$$" in front: "$HOME" gives the title "$$HOME" and the body "$$$$HOME".
        scheduler->send("c", {text, "$" + text, "icon_0", "$icon", DAY0 + MINUTE});
        s.settle();
        const Argv& argv = s.runner->ran.at(0);
        // Counted from the end, the words are body, title, "--" and icon, so the options before
        // them do not matter.
        EXPECT_EQ(argv[argv.size() - 2], word);
        EXPECT_EQ(argv.back(), "$$" + word);
        EXPECT_EQ(argv[argv.size() - 3], "--") << "the texts are never read as options";
        EXPECT_EQ(argv[argv.size() - 4], "--icon=/icons/$$icon.svg");
        EXPECT_EQ(scheduler->pending().at(0).notification.title, text) << "pending as the game wrote it";
    }
}

// Against the service manager itself: each word reaches the program as the game wrote it.
TEST(DesktopNotificationsTest, TheRealServiceManagerRunsTheWordsAsWritten) {
    platform::ProcessRunner runner(10'000);
    if (!runner.run({"systemctl", "--user", "show", "--property=Version"}).ok())
        GTEST_SKIP() << "no user service manager answers here: systemd-run's expansion is not checked";
    // The process id in the name keeps test runs going on at the same time from sharing the file.
    std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("marlo-literal-" + std::to_string(getpid()));
    // With --wait the command returns after printf has ended, so the file is complete when it is
    // read. printf repeats its format for each argument and puts a zero byte after it, which keeps
    // the empty text and the one with a line break apart from their neighbours.
    Argv argv{"systemd-run", "--user",          "--wait",
              "--quiet",     "--collect",       "--property=StandardOutput=file:" + out.string(),
              "--",          "/usr/bin/printf", "%s\\0"};
    std::string expected;
    for (const auto& [text, word] : LITERALS) {
        argv.push_back(platform::UserTimerScheduler::literal(text));
        expected += text + '\0';
    }
    CommandRunner::Result ran = runner.run(argv);
    ASSERT_TRUE(ran.ok()) << ran.describe();
    std::ifstream in(out, std::ios::binary);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(out);
    EXPECT_EQ(got, expected);
}

TEST(DesktopNotificationsTest, TheTimerRunsOnTheRealClockWhateverTheGamesClockSays) {
    Desk s;
    s.deviceNow = DAY0 + 400 * 24 * 60 * MINUTE;                  // a game started with --now a year ahead
    s.realNow = DAY0 + 155 * DeviceClock::TICKS_PER_SECOND / 10;  // 15.5 s into the year
    auto scheduler = s.timers();
    // The delay is taken from the game's clock and added to the real one: 90 minutes after
    // 00:00:15.5 is 01:30:15.5, rounded up to 01:30:16. The second reminder is a minute late, so
    // it counts from now, which gives 00:00:16.
    scheduler->send("c", reminder("a", s.deviceNow + 90 * MINUTE));
    scheduler->send("c", reminder("b", s.deviceNow - MINUTE));
    s.settle();
    EXPECT_EQ(s.runner->ran[0][5], "--on-calendar=2026-01-01 01:30:16 UTC") << "rounded up to a whole second";
    EXPECT_EQ(s.runner->ran[1][5], "--on-calendar=2026-01-01 00:00:16 UTC") << "a past moment fires at once";
    EXPECT_EQ(s.runner->ran[1][3], "--unit=marlo-reminder-0badf00d-r1-2");
}

TEST(DesktopNotificationsTest, CancellingStopsThisAppsTimersOnly) {
    Desk s;
    auto scheduler = s.timers();
    scheduler->send("c", reminder("a", DAY0 + MINUTE));
    scheduler->cancelAll();
    s.settle();
    // The pattern ends after the prefix, so it covers timers with any run id, including those left
    // by earlier runs. No shell is involved; systemctl matches the pattern itself.
    EXPECT_EQ(s.runner->ran.back(), (Argv{"systemctl", "--user", "stop", "marlo-reminder-0badf00d-*.timer"}));
    EXPECT_TRUE(scheduler->pending().empty());
}

TEST(DesktopNotificationsTest, ATimerTheServiceManagerRefusedIsNotPending) {
    Desk s;
    s.runner->answers["systemd-run"] = {1, "", "Unit marlo-reminder-0badf00d-r1-1.timer already exists."};
    auto scheduler = s.timers();
    scheduler->send("c", reminder("a", DAY0 + MINUTE));
    EXPECT_EQ(scheduler->pending().size(), 1u) << "pending until the answer comes";
    s.settle();
    EXPECT_TRUE(scheduler->pending().empty());
    EXPECT_TRUE(
        s.logged("reminder not scheduled (systemd-run: exit 1: Unit marlo-reminder-0badf00d-r1-1.timer"));
}

TEST(DesktopNotificationsTest, AnAnsweringServiceManagerGetsTheTimers) {
    Desk s;
    auto scheduler = s.make();
    // The second of the two probes; the one before it asks about the notification command.
    EXPECT_EQ(s.runner->ran[1], (Argv{"systemctl", "--user", "show", "--property=Version"}));
    scheduler->send("c", reminder("a", DAY0 + MINUTE));
    EXPECT_TRUE(scheduler->finish(SETTLE));
    EXPECT_EQ(s.runner->ran.back()[0], "systemd-run");
    EXPECT_TRUE(scheduler->reachesOutside());
    EXPECT_TRUE(s.logged("they fire while the game is closed"));
}

TEST(DesktopNotificationsTest, WithoutAServiceManagerDueRemindersShowWhileTheGameRuns) {
    Desk s;
    s.runner->answers["systemctl"] = NO_BUS;
    auto scheduler = s.make();
    EXPECT_TRUE(
        s.logged("no user service manager answers (exit 1: Failed to connect to bus: No medium found): "
                 "reminders show only when they come due while the game runs"));
    // Nothing outlasts the game in this case, as the reminders live in its own list until poll()
    // finds them due.
    EXPECT_FALSE(scheduler->reachesOutside());
    scheduler->send("c", reminder("early", DAY0 + MINUTE));
    scheduler->send("c", reminder("late", DAY0 + 2 * MINUTE));
    EXPECT_TRUE(scheduler->finish(SETTLE));
    EXPECT_EQ(s.runner->ran.size(), 2u) << "nothing but the two probes ran";
    // One tick before its time a reminder stays hidden; at exactly its time it shows.
    scheduler->poll(DAY0 + MINUTE - 1);
    EXPECT_TRUE(s.runner->started.empty());
    scheduler->poll(DAY0 + MINUTE);
    ASSERT_EQ(s.runner->started.size(), 1u);
    EXPECT_EQ(s.runner->started[0],
              (Argv{"notify-send", "--app-name=Marlo", "--urgency=normal", "--icon=/icons/icon_1.svg", "--",
                    "early", "Momo is getting a little hungry."}));
    ASSERT_EQ(scheduler->pending().size(), 1u);
    EXPECT_EQ(scheduler->pending()[0].notification.title, "late");
    scheduler->cancelAll();
    // Well past the second reminder's time of two minutes, so it would show now if cancelling had
    // not removed it.
    scheduler->poll(DAY0 + 10 * MINUTE);
    EXPECT_EQ(s.runner->started.size(), 1u) << "a cancelled reminder never shows";
}

TEST(DesktopNotificationsTest, WithoutTheNotificationCommandADueReminderIsOnlyLogged) {
    Desk s;
    s.runner->answers["systemctl"] = NO_BUS;
    // Exit code -1 with an error text stands for a program that could not be started at all.
    s.runner->answers["notify-send"] = {-1, "cannot start notify-send: No such file or directory", ""};
    auto scheduler = s.make();
    EXPECT_TRUE(s.logged("no desktop notification command (notify-send: cannot start notify-send"));
    scheduler->send("c", reminder("early", DAY0 + MINUTE));
    scheduler->poll(DAY0 + MINUTE);
    EXPECT_TRUE(s.runner->started.empty());
    EXPECT_TRUE(s.logged("reminder due: early"));
}

// Reminders sent before the service manager has answered the probe wait in the game, then go to
// it in order, after the cancel that came first.
TEST(DesktopNotificationsTest, RemindersSentBeforeTheProbeAnswersBecomeTimers) {
    Desk s;
    // Built directly, because make() would wait for the probes and the reminders must come before
    // their answer.
    platform::DesktopNotifications scheduler(s.runner, s.command(), s.options(), s.log);
    scheduler.cancelAll();
    scheduler.send("c", reminder("a", DAY0 + MINUTE));
    scheduler.send("c", reminder("b", DAY0 + 2 * MINUTE));
    EXPECT_EQ(scheduler.pending().size(), 2u);
    ASSERT_TRUE(scheduler.finish(SETTLE));
    // Two probes, the stop command and one timer for each of the two reminders. The stop has to
    // come before the timers, or it would cancel them as well.
    ASSERT_EQ(s.runner->ran.size(), 5u);
    EXPECT_EQ(s.runner->ran[2][0], "systemctl");
    EXPECT_EQ(s.runner->ran[2][2], "stop");
    EXPECT_EQ(s.runner->ran[3].back(), "Momo is getting a little hungry.");
    EXPECT_EQ(s.runner->ran[3][s.runner->ran[3].size() - 2], "a");
    EXPECT_EQ(s.runner->ran[4][s.runner->ran[4].size() - 2], "b");
    EXPECT_EQ(scheduler.pending().size(), 2u);
}

// A service manager that hangs holds up nothing: sending and cancelling return at once, and the
// end of the run waits for it only as long as it is told.
TEST(DesktopNotificationsTest, AHangingServiceManagerNeverHoldsUpTheGame) {
    struct Gate : FakeRunner {
        std::mutex m;
        std::condition_variable cv;
        bool open = false;
        // Blocks the thread that runs the commands until release(). The condition is checked
        // before waiting, so a command that arrives after release() goes straight through.
        Result run(const Argv& argv) override {
            std::unique_lock lock(m);
            cv.wait(lock, [this] { return open; });
            return FakeRunner::run(argv);
        }
        void release() {
            {
                // The flag changes under the mutex, so a waiting thread cannot miss it between its
                // check and falling asleep.
                std::lock_guard lock(m);
                open = true;
            }
            cv.notify_all();
        }
    };
    auto gate = std::make_shared<Gate>();
    platform::Log log;
    log.setEcho(false);
    // Lends its command and options only; the commands go to the gate, not to this Desk's runner.
    Desk s;
    {
        platform::DesktopNotifications scheduler(gate, s.command(), s.options(), log);
        scheduler.send("c", reminder("a", DAY0 + MINUTE));
        scheduler.cancelAll();
        scheduler.poll(DAY0);
        EXPECT_FALSE(scheduler.finish(std::chrono::milliseconds(50))) << "gave up";
        EXPECT_TRUE(scheduler.reachesOutside()) << "not known yet";
        gate->release();
        EXPECT_TRUE(scheduler.finish(SETTLE));
    }
    // The reminder was cancelled while it still waited for the probe, so no systemd-run is ever
    // issued for it.
    EXPECT_EQ(gate->ran.size(), 3u) << "two probes, then the cancel";
}

TEST(DesktopNotificationsTest, CalendarTextIsTheServiceManagersUtcForm) {
    // 5760 minutes are four days, which leads to 5 January. 59 days are January and February of a
    // year without a leap day (31 + 28), so the third case falls on 1 March.
    struct Case {
        int64_t ticks;
        const char* text;
    } cases[] = {
        {DAY0, "2026-01-01 00:00:00 UTC"},
        {DAY0 + 5760 * MINUTE, "2026-01-05 00:00:00 UTC"},
        {DAY0 + (59 * 24 * 60 + 23 * 60 + 59) * MINUTE + 59 * DeviceClock::TICKS_PER_SECOND,
         "2026-03-01 23:59:59 UTC"},
        {DeviceClock::UNIX_EPOCH_TICKS, "1970-01-01 00:00:00 UTC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::UserTimerScheduler::calendarText(c.ticks), c.text);
}

// The real runner: programs and their arguments as given, no shell in between.
TEST(ProcessRunnerTest, ArgumentsReachTheProgramAsTheyAre) {
    platform::ProcessRunner runner;
    EXPECT_TRUE(runner.run({"test", "a b; c", "=", "a b; c"}).ok()) << "a shell would have split the words";
    CommandRunner::Result failed = runner.run({"ls", "/no/such/folder/here"});
    // ls exits with 2 when a path named on its command line cannot be read.
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_NE(failed.errorOutput.find("/no/such/folder/here"), std::string::npos) << failed.errorOutput;
    // rfind() with position 0 can match only at the start, so this asks whether the text begins
    // with "exit 2: ".
    EXPECT_EQ(failed.describe().rfind("exit 2: ", 0), 0u);
}

TEST(ProcessRunnerTest, AMissingProgramAndOneThatHangsAreReportedNotWaitedFor) {
    // The limit is in milliseconds and far below the 30 seconds that sleep asks for, so the second
    // command is bound to run into it.
    platform::ProcessRunner runner(200);
    CommandRunner::Result missing = runner.run({"no-such-program-of-marlo"});
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "cannot start no-such-program-of-marlo: No such file or directory");
    CommandRunner::Result hung = runner.run({"sleep", "30"});
    EXPECT_EQ(hung.error, "sleep did not end within 200 ms");
}

}  // namespace
