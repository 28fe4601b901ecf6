#include "platform/random/SystemRandom.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {

// getentropy is the one call both glibc and the browser's C library have (the browser's fills
// it from its own crypto source); 16 bytes are far under its 256-byte limit.
std::array<uint64_t, 2> SystemRandom::bits128() {
    std::array<uint64_t, 2> out{};
    if (getentropy(out.data(), sizeof out) != 0)
        throw std::runtime_error(std::string("no system random source: ") + std::strerror(errno));
    return out;
}

std::string SystemRandom::guid() {
    auto [hi, lo] = bits128();
    return formatGuid(hi, lo);
}

std::string SystemRandom::formatGuid(uint64_t hi, uint64_t lo) {
    // The third group's first digit becomes 4; the next line sets lo's top bits to 10, so the
    // fourth group starts with 8, 9, a or b.
    hi = (hi & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    lo = (lo & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    // 32 digits, 4 dashes and the terminator.
    char buf[37];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFULL));
    return buf;
}

}  // namespace platform
