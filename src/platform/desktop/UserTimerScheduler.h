#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/CommandQueue.h"
#include "platform/desktop/NotifySend.h"
#include "platform/desktop/ScheduleBook.h"

namespace platform {

class Log;

// Notifications that fire while the game is closed: each is a transient timer of the user's
// service manager (systemd-run --user) that runs the desktop's notification command at its
// moment. The units are named after the app, and cancelling stops those units only. The commands
// run on the queue's thread: a reminder is pending at once and leaves the book if refused.
class UserTimerScheduler : public ScheduleBook {
public:
    struct Options {
        // Units are "<unitPrefix>-<run>-<n>"; cancelling stops "<unitPrefix>-*".
        std::string unitPrefix;
        // NAME=VALUE pairs the timer's command gets (the session bus it shows through).
        std::vector<std::string> environment;
        // The device clock the moments are on, and the real one the timers run on.
        std::function<int64_t()> deviceNow;
        std::function<int64_t()> realNow;
        // Tells this run's units from those of earlier runs that may still be loaded.
        std::string runId;
    };

    UserTimerScheduler(std::shared_ptr<CommandQueue> commands, NotifySend command, Options options, Log& log);

    void send(const std::string& channelId, const Notification& notification) override;
    void cancelAll() override;

    // "2026-01-02 03:04:05 UTC": a moment as the service manager's calendar reads it.
    static std::string calendarText(int64_t utcTicks);
    // A word of the timer's command as systemd-run must be given it to run it as written.
    static std::string literal(const std::string& word);

private:
    // The real moment at which a moment of the device clock comes, a whole second from now at least.
    int64_t realMoment(int64_t deviceTicks) const;

    std::shared_ptr<CommandQueue> commands_;
    NotifySend command_;
    Options options_;
    Log& log_;
    int sent_ = 0;
};

}  // namespace platform
