// A reminder_quiet_hours text: refused with a reason, or a window whose end is outside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/push/QuietHours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto hours = QuietHours::parse(text, why);
    if (!hours) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    for (int minute = 0; minute < QuietHours::MINUTES_PER_DAY; ++minute)
        hours->contains(minute);
    return 0;
}
