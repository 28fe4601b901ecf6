#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

// Sprites flying out from the object's position, in bursts or a steady stream, within a spray
// of directions, fading and changing size until their lifetime ends. Particles live in world
// space: moving the emitter afterwards leaves them where they are.
class ParticleEmitter : public Drawable {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float sway = 0;  // where in its side-to-side drift it started (radians)
    };

    const Sprite* sprite = nullptr;
    Color color = Color::white();
    float minSpeed = 0.5f, maxSpeed = 1.5f;        // world units per second
    float minLifetime = 0.4f, maxLifetime = 0.8f;  // seconds
    float startSize = 1;                           // times the sprite's own size
    float endSize = 0;                             // the same, at the end of the lifetime
    float fadeFrom = 0;                            // share of the lifetime after which it fades out
    int maxParticles = 200;                        // a burst beyond it is cut short
    float direction = 0;                           // degrees counter-clockwise from +x: the spray's middle
    float spread = 360;                            // degrees of the spray around direction
    float rate = 0;                                // particles a second, emitted on their own; 0: bursts only
    float drift = 0;                               // side-to-side drift as drawn, world units
    float driftFrequency = 1;                      // drifts a second

    void emit(int count = 1);
    const std::vector<Particle>& particles() const { return particles_; }

    void update() override;
    void draw(const Camera& camera, std::vector<DrawItem>& out) const override;

private:
    Vector3 drawnPosition(const Particle& p) const;

    std::vector<Particle> particles_;
    float owed_ = 0;  // the stream's fraction of a particle not yet emitted
};

}  // namespace platform
