#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "save/DateTime.h"

namespace platform {
class Component;
namespace sdk {
class LocalNotificationScheduler;
}
}  // namespace platform

// The game's side of the device's local notification scheduler: one channel, notifications at a
// moment, and cancelling all of them.
class LocalNotificationWrapper {
public:
    static constexpr const char* SMALL_ICON = "icon_0";
    static constexpr const char* LARGE_ICON = "icon_1";
    static constexpr const char* CHANNEL_DESCRIPTION = "Notifications";

    struct Param {
        std::string title;
        std::string body;
        int badge = 0;  // not used
        DateTime fireDate;
    };

    static void setChannelId(const std::string& id);
    // Every notification of the app, pending and shown.
    static void clearAllNotification();
    static void setLocalNotification(const Param& p);
    // The registered channel; the first call registers it.
    static std::string getChannelIdForAndroid();

    // The driver's "reminders": the pending ones with the minutes until each fires, for as long
    // as the owner lives.
    static void addDumpField(platform::Component& owner);

private:
    struct Statics {
        std::string channel_id;  // the channel to use
        std::string channelId;   // the channel registered with the scheduler
    };
    static Statics& statics();
    static platform::sdk::LocalNotificationScheduler& _scheduler();
    static void _writePending(nlohmann::json& v);
};
