#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace platform {

// The operating system's random source, apart from the seeded gameplay stream: ids drawn here
// differ between installs whatever the seed, and drawing one leaves the gameplay sequence as it was.
class SystemRandom {
public:
    // 128 bits from the kernel's generator; throws std::runtime_error if it cannot be read.
    static std::array<uint64_t, 2> bits128();
    // A version-4 GUID made of bits128() as lowercase text with dashes.
    static std::string guid();
    // The GUID text of two 64-bit halves, with the version and variant bits stamped in.
    static std::string formatGuid(uint64_t hi, uint64_t lo);
};

}  // namespace platform
