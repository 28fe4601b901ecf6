#pragma once
#include <memory>

#include "platform/desktop/CommandRunner.h"
#include "platform/desktop/NotifySend.h"
#include "platform/desktop/UserTimerScheduler.h"
#include "platform/sdk/LocalNotificationScheduler.h"

namespace platform {

class Log;

// The desktop's local notification scheduler: the user's service manager when one answers, so
// that reminders fire while the game is closed; otherwise reminders kept in the game and shown
// through the notification command when they come due while it runs. The log says which.
class DesktopNotifications {
public:
    static std::unique_ptr<sdk::LocalNotificationScheduler> make(std::shared_ptr<CommandRunner> runner,
                                                                 NotifySend command,
                                                                 UserTimerScheduler::Options options,
                                                                 Log& log);
};

}  // namespace platform
