#pragma once
#include <optional>

#include "core/GameUtil.h"

namespace BrellAD {

// Which platform's account record a setting hands out. Some networks fall back to the Android
// record off iOS; others have no record off the two phone platforms.
template <class Record>
const Record& iosElseAndroid(const Record& ios, const Record& android) {
    return GameUtil::isIOS() ? ios : android;
}

template <class Record>
std::optional<Record> iosOrAndroid(const Record& ios, const Record& android) {
    if (GameUtil::isIOS()) return ios;
    if (GameUtil::isAndroid()) return android;
    return std::nullopt;
}

}  // namespace BrellAD
