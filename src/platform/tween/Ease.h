#pragma once

namespace platform {

// Easing curves: each maps the share of time gone (0..1) to the share of the way covered.
// Back and elastic curves leave 0..1 on purpose (the swell before a close, the wobble).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

// How far back the back curves swing before they go forward.
inline constexpr float BACK_OVERSHOOT = 1.70158f;

// The curve's value at t; t outside 0..1 is clamped first.
float evaluate(Ease ease, float t);

}  // namespace platform
