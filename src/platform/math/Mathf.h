#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::Mathf {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;

constexpr float clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
constexpr float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float deltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// One step of a critically damped spring from current towards target, reaching it in about
// smoothTime seconds; velocity is the spring's state, carried from one step to the next.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    float omega = 2 / std::max(smoothTime, 0.0001f);
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float pull = (velocity + omega * change) * dt;
    velocity = (velocity - omega * pull) * decay;
    return target + (change + pull) * decay;
}

}  // namespace platform::Mathf
