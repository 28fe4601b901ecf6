/*
 * Turns a delay in minutes into an absolute moment, lets the configured quiet hours move it, and
 * passes it on with the texts to LocalNotificationWrapper. The channel id is set in clear alone;
 * setNotification leaves it as it is.
 */
#include "services/push/LocalPushWrapper.h"

#include "core/Define.h"
#include "platform/time/DeviceClock.h"
#include "save/DateUtil.h"
#include "services/push/LocalNotificationWrapper.h"
#include "services/push/QuietHours.h"

namespace Brell {

void LocalPushWrapper::clear() {
    LocalNotificationWrapper::setChannelId(Define::ANDROID_APP_ID());
    LocalNotificationWrapper::clearAllNotification();
}

void LocalPushWrapper::setNotification(const Notification& n) {
    // The delay, the deadline and the quiet hours share this one reading of the clock, so they
    // cannot drift apart.
    DateTime now = DateUtil::getNow();
    DateTime fire{platform::DeviceClock::addSeconds(now.ticks, n.minutes * 60.0), now.kind};
    if (const auto& quiet = QuietHours::configured()) {
        if (n.deadlineSeconds) {
            DateTime deadline{platform::DeviceClock::addSeconds(now.ticks, *n.deadlineSeconds), now.kind};
            fire = quiet->adjust(fire, now, deadline);
        } else {
            fire = quiet->adjust(fire);
        }
    }
    LocalNotificationWrapper::Param param;
    param.title = n.title;
    param.body = n.message;
    param.fireDate = fire;
    LocalNotificationWrapper::setLocalNotification(param);
}

}  // namespace Brell
