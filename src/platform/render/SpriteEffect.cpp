#include "platform/render/SpriteEffect.h"

#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// The golden angle spreads the starts of consecutive objects evenly round the cycle.
constexpr float GOLDEN_ANGLE = 2.39996323f;
}  // namespace

float SpriteEffect::angle(double t, float cyclesPerSpeed) const {
    double turns = std::fmod(t * speed * cyclesPerSpeed, 1.0);
    float own = std::fmod(static_cast<float>(object().slot()) * GOLDEN_ANGLE, 2 * std::numbers::pi_v<float>);
    return static_cast<float>(turns * 2 * std::numbers::pi) + own + phase;
}

float SpriteEffect::angularSpeed(float cyclesPerSpeed) const {
    return std::fabs(speed * cyclesPerSpeed) * 2 * std::numbers::pi_v<float>;
}

double SpriteEffect::tickTime(double t, double perSecond) {
    // A frame time a rounding short of a tick still belongs to it.
    constexpr double SLACK = 1e-6;
    return std::floor(t * perSecond + SLACK) / perSecond;
}

double SpriteEffect::ticksPerSecond(const std::vector<const SpriteEffect*>& effects, Vector2 size) {
    float fastest = 0;
    for (const SpriteEffect* effect : effects)
        fastest += effect->peakSpeed(size);
    for (double rate : {1.0, 2.0, 3.0, 5.0, 6.0, 10.0, 15.0})
        if (fastest <= rate * MAX_STEP_PIXELS) return rate;
    return FRAMES_PER_SECOND;
}

float SpriteEffect::heightShare(Vector2 p, Vector2 size) {
    return size.y > 0 ? p.y / size.y + 0.5f : 0;
}

}  // namespace platform
