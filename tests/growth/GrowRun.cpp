/*
 * Places a growth model beside a counting listener, brings both back after a clock jump, and
 * derives past moments by subtracting clock ticks.
 */
#include "growth/GrowRun.h"

#include "core/NotificationNames.h"
#include "save/DateUtil.h"

namespace marlo::test {

void GrowCounter::awake() {
    observe(Notifications::GROW, &GrowCounter::onGrow);
}

GrowModel& GrowRun::boot() {
    auto& scene = t.ctx().scene();
    counter = &scene.create("Observer").add<GrowCounter>();
    model = &scene.create("GrowModel").add<GrowModel>();
    t.frames(1, 0);
    return *model;
}

GrowModel& GrowRun::relaunchAfter(double seconds) {
    t.ctx().clock().advance(seconds);
    t.relaunch();
    // Both pointers now name new objects, so the notification count starts again from zero.
    return boot();
}

DateTime GrowRun::now() const {
    return DateUtil::getNow();
}

DateTime GrowRun::ago(double seconds) const {
    DateTime d = now();
    d.ticks -= static_cast<int64_t>(seconds * platform::DeviceClock::TICKS_PER_SECOND);
    return d;
}

}  // namespace marlo::test
