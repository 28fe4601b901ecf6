#include "platform/desktop/UserTimerScheduler.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/time/DeviceClock.h"

namespace platform {

namespace {
constexpr int64_t TPS = DeviceClock::TICKS_PER_SECOND;
}  // namespace

UserTimerScheduler::UserTimerScheduler(std::shared_ptr<CommandQueue> commands, NotifySend command,
                                       Options options, Log& log)
    : commands_(std::move(commands)), command_(std::move(command)), options_(std::move(options)), log_(log) {}

void UserTimerScheduler::send(const std::string& channelId, const Notification& notification) {
    std::string unit = options_.unitPrefix + "-" + options_.runId + "-" + std::to_string(++sent_);
    std::vector<std::string> argv{"systemd-run",
                                  "--user",
                                  "--collect",
                                  "--unit=" + unit,
                                  "--description=" + command_.appName + " reminder",
                                  "--on-calendar=" + calendarText(realMoment(notification.fireTicks))};
    for (const std::string& pair : options_.environment)
        argv.push_back("--setenv=" + pair);
    argv.push_back("--");
    for (const std::string& word : command_.argv(channel(channelId), notification))
        argv.push_back(literal(word));
    Pending p{channelId, notification};
    keep(p);
    commands_->submit(std::move(argv), [this, p](const CommandRunner::Result& result) {
        if (result.ok()) return;
        log_.warn("reminder not scheduled (systemd-run: " + result.describe() + ")");
        drop(p);
    });
}

void UserTimerScheduler::cancelAll() {
    // Stopping a transient timer unloads it; the pattern reaches this app's units alone.
    commands_->submit({"systemctl", "--user", "stop", options_.unitPrefix + "-*.timer"},
                      [this](const CommandRunner::Result& result) {
                          if (!result.ok())
                              log_.warn("reminders not cancelled (systemctl: " + result.describe() + ")");
                      });
    forget();
}

// The service manager expands "$NAME" and "${NAME}" in a unit's command line when it runs it;
// "$$" is its literal dollar. Specifiers ("%h") are resolved only when a unit file is loaded, never
// in a command handed over by systemd-run, so "%" stays as it is.
std::string UserTimerScheduler::literal(const std::string& word) {
    std::string out;
    out.reserve(word.size());
    for (char c : word) {
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

int64_t UserTimerScheduler::realMoment(int64_t deviceTicks) const {
    int64_t now = options_.realNow();
    // Only the distance to the moment carries over: a reminder 90 s ahead on the device clock is
    // 90 s ahead on the real one, however far the two differ.
    int64_t moment = now + (deviceTicks - options_.deviceNow());
    // The calendar takes whole seconds, and a moment already past would never elapse.
    int64_t seconds = (std::max(moment, now + 1) + TPS - 1) / TPS;
    // Rounding up keeps a reminder from firing early: 10.2 s becomes 11 s, and with now at 10.0 s
    // a past moment becomes 11 s too.
    return seconds * TPS;
}

std::string UserTimerScheduler::calendarText(int64_t utcTicks) {
    using namespace std::chrono;
    // Ticks do not count from the Unix epoch, so its offset comes off before the division; a
    // fraction of a second is dropped.
    sys_seconds at{seconds((utcTicks - DeviceClock::UNIX_EPOCH_TICKS) / TPS)};
    sys_days day = floor<days>(at);
    year_month_day date{day};
    hh_mm_ss time{at - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld UTC", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

}  // namespace platform
