/*
 * Fills a buffer with getrandom() and prints 128 bits as GUID text. formatGuid() draws nothing
 * itself, so equal halves give equal text.
 */
#include "platform/random/SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {

std::array<uint64_t, 2> SystemRandom::bits128() {
    std::array<uint64_t, 2> out{};
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    size_t filled = 0;
    // getrandom() may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // resumes at filled until all 16 are there.
    while (filled < sizeof out) {
        ssize_t n = getrandom(bytes + filled, sizeof out - filled, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::runtime_error(std::string("no system random source: ") + std::strerror(errno));
        filled += static_cast<size_t>(n);
    }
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
