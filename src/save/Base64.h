#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Base64 with the standard alphabet and padding, no line breaks.
class Base64 {
public:
    static std::string encode(std::span<const uint8_t> bytes);
    // None unless the text is exactly what encode() writes for some bytes: no whitespace, padding
    // only at the end, unused bits zero.
    static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};
