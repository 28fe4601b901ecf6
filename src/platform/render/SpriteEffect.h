#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

// An idle deformation of the sprite renderer on the same object: it moves the points of the
// sprite's mesh over time. Effects on one object add up in the order they were added.
class SpriteEffect : public Component {
public:
    // How strong and how fast; each effect says what one unit means.
    float amount = 1;
    float speed = 1;
    // Where in its cycle the effect starts (radians), on top of a start of its own object:
    // objects made one after another get different starts, so a row of plants does not sway
    // in lockstep.
    float phase = 0;

    // Idle deformations move on shared ticks, at most 30 a second: in a slow sway the eye does
    // not tell it from 60, and every other frame of a furnished tank then draws nothing new. A
    // slower one ticks less often, as long as its fastest point steps by at most
    // MAX_STEP_PIXELS; the rates divide 30, so every tick is one of the 30 a second and effects
    // of one rate step together.
    static constexpr double FRAMES_PER_SECOND = 30;
    static constexpr float MAX_STEP_PIXELS = 1;
    // The time of the tick at or before game time t, at this many ticks a second.
    static double tickTime(double t, double perSecond);
    // The fewest ticks a second for these effects on a sprite of this size (pixels).
    static double ticksPerSecond(const std::vector<const SpriteEffect*>& effects, Vector2 size);

    // How fast the effect moves a point of a sprite of this size at most, in the size's units a second.
    virtual float peakSpeed(Vector2 size) const = 0;

    // The point p of the sprite (from its centre, y up, before rotation) at game time t, for a
    // sprite of the given size in the same units.
    virtual Vector2 deform(Vector2 p, Vector2 size, double t) const = 0;

protected:
    // The effect's angle at time t: cycles per second are speed times cyclesPerSpeed.
    float angle(double t, float cyclesPerSpeed) const;
    // How fast that angle turns (radians a second).
    float angularSpeed(float cyclesPerSpeed) const;
    // 0 at the sprite's bottom edge, 1 at its top.
    static float heightShare(Vector2 p, Vector2 size);
};

}  // namespace platform
