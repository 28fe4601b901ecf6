#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/LocalNotificationScheduler.h"

namespace platform {

// The desktop's notification command (notify-send, from libnotify) for one notification.
class NotifySend {
public:
    using Channel = sdk::LocalNotificationScheduler::Channel;
    using Notification = sdk::LocalNotificationScheduler::Notification;

    std::string appName;
    // The file of an icon by its resource name; empty when there is none.
    std::function<std::string(const std::string& name)> iconPath;

    // Title and text come after "--", so neither is ever read as an option.
    std::vector<std::string> argv(const Channel* channel, const Notification& notification) const;
};

}  // namespace platform
