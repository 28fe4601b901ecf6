#include "platform/sdl/RoundedRectMask.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Signed distance from the pixel (x, y)'s centre to the edge of the box shrunk by inset
// on every side, corners shrinking with it (negative inside).
float edgeDistance(int width, int height, float radius, float inset, int x, int y) {
    float halfW = width / 2.0f - inset, halfH = height / 2.0f - inset;
    if (halfW <= 0 || halfH <= 0) return 1e9f;
    float r = std::clamp(radius - inset, 0.0f, std::min(halfW, halfH));
    float qx = std::abs(x + 0.5f - width / 2.0f) - halfW + r;
    float qy = std::abs(y + 0.5f - height / 2.0f) - halfH + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// How much of a pixel lies inside, blurring the edge over one pixel.
float coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

template <class Shade>
std::vector<uint8_t> paint(int width, int height, Shade shade) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(std::lround(shade(x, y) * 255));
    return mask;
}

}  // namespace

std::vector<uint8_t> RoundedRectMask::fill(int width, int height, float radius, float inset) {
    return paint(width, height,
                 [&](int x, int y) { return coverage(edgeDistance(width, height, radius, inset, x, y)); });
}

std::vector<uint8_t> RoundedRectMask::ring(int width, int height, float radius, float thickness) {
    return paint(width, height, [&](int x, int y) {
        float outer = coverage(edgeDistance(width, height, radius, 0, x, y));
        float inner = coverage(edgeDistance(width, height, radius, thickness, x, y));
        return std::max(outer - inner, 0.0f);
    });
}

}  // namespace platform
