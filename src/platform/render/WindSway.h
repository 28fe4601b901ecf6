#pragma once
#include "platform/render/SpriteEffect.h"

namespace platform {

// The sprite bends to and fro from its bottom edge, like weed in a current: the bottom stays
// put and the top swings furthest. One amount moves the top by 2.5 % of the sprite's height;
// one speed is 1.5 swings a second.
class WindSway : public SpriteEffect {
public:
    static constexpr float SWING_PER_AMOUNT = 0.025f;
    static constexpr float CYCLES_PER_SPEED = 1.5f;

    WindSway() { amount = 2; }

    Vector2 deform(Vector2 p, Vector2 size, double t) const override;
    float peakSpeed(Vector2 size) const override;
};

}  // namespace platform
