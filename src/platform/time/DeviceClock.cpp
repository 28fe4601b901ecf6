#include "platform/time/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {
int systemOffsetMinutes(int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>(DeviceClock::toUnixSeconds(utcTicks));
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}
}  // namespace

DeviceClock::DeviceClock() : rule_(systemOffsetMinutes) {}

int64_t DeviceClock::utcTicks() const {
    if (manual_) return ticks_;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

int DeviceClock::offsetMinutesAt(int64_t utcTicks) const {
    return rule_(utcTicks);
}

void DeviceClock::setManual(int64_t utcTicks) {
    manual_ = true;
    ticks_ = clampTicks(utcTicks);
}

void DeviceClock::advance(double seconds) {
    if (manual_) ticks_ = addSeconds(ticks_, seconds);
}

int64_t DeviceClock::clampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, MAX_TICKS);
}

// Whole ticks are added, so many small steps do not drift. The step is bounded by the calendar's
// length before it is converted and added, so neither the conversion nor the sum can overflow.
int64_t DeviceClock::addSeconds(int64_t ticks, double seconds) {
    double step = seconds * TICKS_PER_SECOND;
    if (std::isnan(step)) return clampTicks(ticks);
    step = std::clamp(step, -static_cast<double>(MAX_TICKS), static_cast<double>(MAX_TICKS));
    return clampTicks(clampTicks(ticks) + static_cast<int64_t>(step));
}

void DeviceClock::setFixedOffset(int minutes) {
    rule_ = [minutes](int64_t) { return minutes; };
}

}  // namespace platform
