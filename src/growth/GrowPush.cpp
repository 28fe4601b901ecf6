/*
 * Turns the animal's current fullness and cleanness into local push reminders. Earlier pushes are
 * cleared first, then each row of the table is converted to a delay by straight-line decay, and
 * rows whose threshold is already reached are skipped. Delays are in whole minutes, while the
 * shared deadline is in seconds.
 */
#include "growth/GrowPush.h"

#include <algorithm>
#include <cmath>

#include "growth/GrowModel.h"
#include "services/push/LocalPushWrapper.h"
#include "ui/StringManager.h"

namespace {
struct Reminder {
    bool fullness;  // else cleanness
    float timing;
    const char* titleId;
    const char* messageId;
};

constexpr Reminder REMINDERS[] = {
    {true, 50, "PUSH_FULLNESS_MIDDLE_TITLE", "PUSH_FULLNESS_MIDDLE_MESSAGE"},
    {true, 10, "PUSH_FULLNESS_BOTTOM_TITLE", "PUSH_FULLNESS_BOTTOM_MESSAGE"},
    {false, 20, "PUSH_CLEANESS_BOTTOM_TITLE", "PUSH_CLEANESS_BOTTOM_MESSAGE"},
};
}  // namespace

void GrowPush::setNotifications(const GrowModel& growModel) {
    // Done before the loop, so reminders from an earlier state are gone even when no row qualifies
    // now.
    Brell::LocalPushWrapper::clear();
    const GrowModel::Param& param = growModel.param;
    // Whichever value reaches zero first ends the animal; no reminder may wait past that.
    double dies = std::min(_secondsUntilZero(param.fullness, growModel.FULLNESS_BASE_TIME),
                           _secondsUntilZero(param.cleaness, growModel.CLEANESS_BASE_TIME));
    for (const Reminder& r : REMINDERS) {
        float current = r.fullness ? param.fullness : param.cleaness;
        int base = r.fullness ? growModel.FULLNESS_BASE_TIME : growModel.CLEANESS_BASE_TIME;
        int minutes = _makeMinutes(current, base, r.timing);
        if (minutes > 0) _schedule(r.titleId, r.messageId, param.name, minutes, dies);
    }
}

double GrowPush::_secondsUntilZero(float current, int base_time) {
    // Fullness 70 with a base of 345600 gives 3456 * 70 = 241920 seconds; a negative value counts
    // as already at zero.
    return std::max(0.0, static_cast<double>(base_time) / 100 * current);
}

int GrowPush::_makeMinutes(float current, int base_time, float timing) {
    float left = current - timing;
    // Also a value that is not a number: nothing to remind of.
    if (!(left > 0)) return 0;
    // From 70 to 50 with a base of 345600: 3456 * 20 / 60 = 1152 minutes. Less than a full minute
    // rounds down to 0, which setNotifications() skips.
    return static_cast<int>(std::floor(static_cast<float>(base_time) / 100 * left / 60));
}

void GrowPush::_schedule(const std::string& titleId, const std::string& messageId, const std::string& name,
                         int minutes, double deadlineSeconds) {
    auto& strings = StringManager::Instance();
    Brell::LocalPushWrapper::Notification n = Brell::LocalPushWrapper::create();
    n.title = strings.get(titleId, name);
    n.message = strings.get(messageId, name);
    n.minutes = minutes;
    n.deadlineSeconds = deadlineSeconds;
    Brell::LocalPushWrapper::setNotification(n);
}
