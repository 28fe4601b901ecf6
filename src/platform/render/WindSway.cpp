#include "platform/render/WindSway.h"

#include <cmath>

namespace platform {

Vector2 WindSway::deform(Vector2 p, Vector2 size, double t) const {
    float h = heightShare(p, size);
    float swing = amount * SWING_PER_AMOUNT * size.y * std::sin(angle(t, CYCLES_PER_SPEED));
    // A bend, not a shear: the offset grows with the square of the height, and the bent part
    // dips a little so the stem keeps about its length.
    float dx = swing * h * h;
    float dip = size.y > 0 ? dx * dx / (2 * size.y) * h : 0;
    return {p.x + dx, p.y - dip};
}

// The top swings furthest; the dip is a fraction of the swing.
float WindSway::peakSpeed(Vector2 size) const {
    return std::fabs(amount * SWING_PER_AMOUNT * size.y) * angularSpeed(CYCLES_PER_SPEED);
}

}  // namespace platform
