#include "platform/render/JellyWobble.h"

#include <cmath>

namespace platform {

Vector2 JellyWobble::deform(Vector2 p, Vector2 size, double t) const {
    float h = heightShare(p, size);
    float base = angle(t, CYCLES_PER_SPEED);
    float squash = amount * SQUASH_PER_AMOUNT;
    // Wider where it is lower, the lag rising up the body; the whole height shrinks meanwhile.
    float wide = squash * std::sin(base - LAG * h);
    float tall = squash * std::sin(base);
    float bottom = -size.y / 2;
    return {p.x * (1 + wide), bottom + (p.y - bottom) * (1 - tall)};
}

// A side moves by the squash of half the width, the top by that of the whole height.
float JellyWobble::peakSpeed(Vector2 size) const {
    return std::fabs(amount * SQUASH_PER_AMOUNT) * std::hypot(size.x / 2, size.y) *
           angularSpeed(CYCLES_PER_SPEED);
}

}  // namespace platform
