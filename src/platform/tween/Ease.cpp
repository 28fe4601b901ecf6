/*
 * Computes easing curves as plain functions of the share of time, with no state. evaluate() clamps
 * t, then picks a formula or one of the helpers above it. Some curves are made from their partner
 * as 1 - f(1 - t), which turns the curve half round, so an ease-out becomes an ease-in. Apart from
 * rounding, each curve starts at 0 and ends at 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas joined at height 1. As n equals d * d, the first reaches 1 at t = 1 / d; the
// second dips to 0.75 at 1.5 / d and is back at 1 at 2 / d.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The bracket is negative until t is about 0.63, which gives the backward swing: t = 0.5 yields
// about -0.088.
float inBack(float t) {
    return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
}

float inOutBack(float t) {
    constexpr float s = BACK_OVERSHOOT * 1.525f;
    // Each half is a back curve at double speed and half height, and both give 0.5 at the middle,
    // so there is no jump.
    if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
    float u = 2 * t - 2;
    return (u * u * ((s + 1) * u + s) + 2) / 2;
}

// Period 0.3 of the whole, amplitude 1: the usual elastic.
float outElastic(float t) {
    // The ends are returned directly because the formula gives about 1.0005 at t = 1, and a tween
    // would stop just past its end value.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * PI / 3)) + 1;
}

}  // namespace

float evaluate(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * PI)) / 2;
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return 1 - inBack(1 - t);
        case Ease::InOutBack:
            return inOutBack(t);
        case Ease::InElastic:
            return 1 - outElastic(1 - t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
    }
    return t;
}

}  // namespace platform
