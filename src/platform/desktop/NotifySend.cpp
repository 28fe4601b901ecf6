/*
 * Builds the argument list for one notification, leaving out the icon option when no icon file is
 * found.
 */
#include "platform/desktop/NotifySend.h"

namespace platform {

std::vector<std::string> NotifySend::argv(const Channel* channel, const Notification& notification) const {
    // A null channel, one never registered, gets normal urgency.
    bool low = channel && channel->importance == sdk::LocalNotificationScheduler::Importance::Low;
    std::vector<std::string> out{"notify-send", "--app-name=" + appName,
                                 std::string("--urgency=") + (low ? "low" : "normal")};
    // iconPath may be unset, and calling an empty std::function would throw.
    std::string icon = iconPath ? iconPath(notification.largeIcon) : "";
    if (!icon.empty()) out.push_back("--icon=" + icon);
    out.insert(out.end(), {"--", notification.title, notification.text});
    return out;
}

}  // namespace platform
