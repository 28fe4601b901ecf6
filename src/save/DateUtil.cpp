/*
 * Packs a moment into one 64-bit number written as decimal text, unpacks it again, and measures
 * the time between moments. Packing and unpacking share the mask and kind bits below, so a change
 * to them would misread dates already saved. The current time and the zone offset come from the
 * current context's clock.
 */
#include "save/DateUtil.h"

#include <charconv>

#include "platform/core/Context.h"

namespace {
constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;
constexpr uint64_t UTC_BIT = uint64_t{1} << 62;
constexpr uint64_t LOCAL_BIT = uint64_t{1} << 63;
constexpr int64_t TICKS_PER_MINUTE = 60 * platform::DeviceClock::TICKS_PER_SECOND;

uint64_t kindBits(DateTime::Kind kind) {
    switch (kind) {
        case DateTime::Kind::Utc:
            return UTC_BIT;
        case DateTime::Kind::Local:
            return LOCAL_BIT;
        case DateTime::Kind::Unspecified:
            break;
    }
    return 0;
}

DateTime::Kind kindOf(uint64_t bits) {
    // Bit 63 is tested first, so a value with both bits set reads as Local.
    if (bits & LOCAL_BIT) return DateTime::Kind::Local;
    if (bits & UTC_BIT) return DateTime::Kind::Utc;
    return DateTime::Kind::Unspecified;
}
}  // namespace

DateTime DateUtil::getNow() {
    // The ticks are UTC although the kind is Local; toLocalTicks adds the offset when the wall
    // clock is wanted.
    return {platform::Context::current().clock().utcTicks(), DateTime::Kind::Local};
}

std::string DateUtil::toBinaryStr(const DateTime& d) {
    uint64_t bits = (static_cast<uint64_t>(d.ticks) & TICKS_MASK) | kindBits(d.kind);
    // The signed cast lets bit 63 show as a minus sign: a Local moment of 5 ticks becomes
    // "-9223372036854775803".
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<DateTime> DateUtil::parseFromBinaryStr(const std::string& s) {
    int64_t value = 0;
    const char* end = s.data() + s.size();
    auto [stop, error] = std::from_chars(s.data(), end, value);
    // The number must fill the whole text, so trailing characters are refused.
    if (s.empty() || error != std::errc() || stop != end) return std::nullopt;
    auto bits = static_cast<uint64_t>(value);
    DateTime d{static_cast<int64_t>(bits & TICKS_MASK), kindOf(bits)};
    // The 62 bits can hold more than the largest date, hence the range check after unpacking.
    if (d.ticks > MAX_TICKS) return std::nullopt;
    return d;
}

double DateUtil::getPassedTime(const DateTime& from) {
    return getPassedTime(from, getNow());
}

double DateUtil::getPassedTime(const DateTime& from, const DateTime& to) {
    // Subtracts as integers first, since whole tick counts are too large for a double to hold
    // exactly.
    return static_cast<double>(to.ticks - from.ticks) / platform::DeviceClock::TICKS_PER_SECOND;
}

int64_t DateUtil::toLocalTicks(const DateTime& d) {
    if (d.kind != DateTime::Kind::Local) return d.ticks;
    return d.ticks + platform::Context::current().clock().offsetMinutesAt(d.ticks) * TICKS_PER_MINUTE;
}
