#pragma once
#include "platform/render/SpriteEffect.h"

namespace platform {

// Squash and stretch on the sprite's bottom edge, like a jelly set down on a plate: as it
// grows wider it gets shorter, and the upper part follows a little late. One amount squashes
// by 3 % of the size; one speed is 3 wobbles a second.
class JellyWobble : public SpriteEffect {
public:
    static constexpr float SQUASH_PER_AMOUNT = 0.03f;
    static constexpr float CYCLES_PER_SPEED = 3;
    // How far behind the bottom the top of the sprite wobbles (radians).
    static constexpr float LAG = 1.1f;

    JellyWobble() { amount = 2; }

    Vector2 deform(Vector2 p, Vector2 size, double t) const override;
    float peakSpeed(Vector2 size) const override;
};

}  // namespace platform
