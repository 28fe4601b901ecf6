/*
 * Schedules, cancels and lists local notifications through the platform scheduler. The channel
 * name and the registration state live in the current Context's statics, so all callers share
 * them. setChannelId() has to come before the first setLocalNotification(), since that call
 * registers the channel.
 */
#include "services/push/LocalNotificationWrapper.h"

#include <nlohmann/json.hpp>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/sdk/LocalNotificationScheduler.h"

using Scheduler = platform::sdk::LocalNotificationScheduler;

LocalNotificationWrapper::Statics& LocalNotificationWrapper::statics() {
    return platform::Context::current().statics<Statics>();
}

Scheduler& LocalNotificationWrapper::_scheduler() {
    return platform::Context::current().localNotifications();
}

void LocalNotificationWrapper::setChannelId(const std::string& id) {
    statics().channel_id = id;
}

void LocalNotificationWrapper::clearAllNotification() {
    _scheduler().cancelAll();
}

void LocalNotificationWrapper::setLocalNotification(const Param& p) {
    platform::Context::current().log().info("LocalNotification_" + p.title + "_" + p.body);
    // Fetched before sending because this call registers the channel if needed, and the
    // notification is sent on it.
    std::string channel = getChannelIdForAndroid();
    _scheduler().send(channel, {p.title, p.body, SMALL_ICON, LARGE_ICON, p.fireDate.ticks});
}

std::string LocalNotificationWrapper::getChannelIdForAndroid() {
    Statics& s = statics();
    // An empty channelId means nothing is registered yet. After registration the stored name is
    // returned from then on: with "a" registered, a later setChannelId("b") does not change the
    // channel in use.
    if (s.channelId.empty()) {
        _scheduler().registerChannel(
            {s.channel_id, s.channel_id, Scheduler::Importance::High, CHANNEL_DESCRIPTION});
        s.channelId = s.channel_id;
    }
    return s.channelId;
}

void LocalNotificationWrapper::addDumpField(platform::Component& owner) {
    owner.context().dumpFields().add("reminders", {owner, [](nlohmann::json& v) { _writePending(v); }});
}

void LocalNotificationWrapper::_writePending(nlohmann::json& v) {
    // Read once before the loop, so the times of all entries are measured from the same moment.
    int64_t now = platform::Context::current().clock().utcTicks();
    v = nlohmann::json::array();
    for (const Scheduler::Pending& p : _scheduler().pending()) {
        // The cast to double keeps fractions of a second through the division. A reminder due in
        // 90 seconds is listed as 1.5 minutes, and one whose time has passed as a negative number.
        double seconds =
            static_cast<double>(p.notification.fireTicks - now) / platform::DeviceClock::TICKS_PER_SECOND;
        v.push_back({{"title", p.notification.title},
                     {"body", p.notification.text},
                     {"fire_in_minutes", seconds / 60}});
    }
}
