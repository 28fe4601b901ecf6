#include "platform/time/DeviceClock.h"

#include <chrono>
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

int DeviceClock::offsetMinutesAt(int64_t utcTicks) const { return rule_(utcTicks); }

void DeviceClock::setManual(int64_t utcTicks) {
    manual_ = true;
    ticks_ = utcTicks;
}

void DeviceClock::advance(double seconds) {
    if (manual_) ticks_ += static_cast<int64_t>(seconds * TICKS_PER_SECOND);
}

void DeviceClock::setFixedOffset(int minutes) {
    rule_ = [minutes](int64_t) { return minutes; };
}

}  // namespace platform
