#pragma once
#include <memory>
#include <vector>

#include "platform/desktop/CommandQueue.h"
#include "platform/desktop/InGameScheduler.h"
#include "platform/desktop/NotifySend.h"
#include "platform/desktop/UserTimerScheduler.h"
#include "platform/sdk/LocalNotificationScheduler.h"

namespace platform {

class Log;

// The desktop's local notification scheduler: the user's service manager when one answers, so
// that reminders fire while the game is closed; otherwise reminders kept in the game and shown
// through the notification command when they come due while it runs. Whether one answers is
// asked off the frame, like every command; until it is known, reminders wait in the game and go
// to the service manager once it has answered. The log says which.
class DesktopNotifications : public sdk::LocalNotificationScheduler {
public:
    DesktopNotifications(std::shared_ptr<CommandRunner> runner, NotifySend command,
                         UserTimerScheduler::Options options, Log& log);

    void registerChannel(const Channel& channel) override;
    void send(const std::string& channelId, const Notification& notification) override;
    void cancelAll() override;
    std::vector<Pending> pending() const override { return active().pending(); }
    void poll(int64_t nowTicks) override;
    bool finish(std::chrono::milliseconds limit) override { return commands_->drain(limit); }
    bool reachesOutside() const override { return !decided_ || timers_ != nullptr; }

private:
    void _decide(const CommandRunner::Result& manager);
    const sdk::LocalNotificationScheduler& active() const;
    sdk::LocalNotificationScheduler& active();

    std::shared_ptr<CommandQueue> commands_;
    NotifySend command_;
    UserTimerScheduler::Options options_;
    Log& log_;
    std::shared_ptr<CommandRunner> runner_;
    std::vector<Channel> channels_;
    std::unique_ptr<InGameScheduler> inGame_;
    std::unique_ptr<UserTimerScheduler> timers_;
    bool decided_ = false;
    bool canShow_ = false;
    bool cancelWanted_ = false;
};

}  // namespace platform
