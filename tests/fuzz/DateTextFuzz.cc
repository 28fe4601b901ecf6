// The saved date text: whatever parses must print back to a text that parses to the same moment,
// and measuring from it must stay defined.
#include <cstddef>
#include <cstdint>
#include <string>

#include "save/DateUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<DateTime> date = DateUtil::parseFromBinaryStr(text);
    if (!date) return 0;
    if (date->ticks < 0 || date->ticks > DateUtil::MAX_TICKS) __builtin_trap();
    if (DateUtil::parseFromBinaryStr(DateUtil::toBinaryStr(*date)) != date) __builtin_trap();
    DateTime start{0, DateTime::Kind::Local}, end{DateUtil::MAX_TICKS, DateTime::Kind::Local};
    if (DateUtil::getPassedTime(start, *date) < 0 || DateUtil::getPassedTime(*date, end) < 0)
        __builtin_trap();
    return 0;
}
