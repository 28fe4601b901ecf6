#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// Anti-aliased coverage (0..255, one byte a pixel, rows top to bottom) of a rounded rectangle
// filling a width x height box, or of its outline ring. Drawn white and tinted on screen, so
// one mask serves every colour.
class RoundedRectMask {
public:
    static std::vector<uint8_t> fill(int width, int height, float radius, float inset);
    static std::vector<uint8_t> ring(int width, int height, float radius, float thickness);
};

}  // namespace platform
