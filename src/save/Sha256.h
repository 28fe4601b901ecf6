#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 (FIPS 180-4) of a byte string, for the checksum of an exported save.
class Sha256 {
public:
    static std::array<uint8_t, 32> digest(std::string_view bytes);
    // The digest as 64 lowercase hex digits.
    static std::string hex(std::string_view bytes);
};
