#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

// Bursts of sprites flying out from the object's position in random directions, fading and
// shrinking until their lifetime ends. Particles live in world space: moving the emitter
// afterwards leaves them where they are.
class ParticleEmitter : public Drawable {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    const Sprite* sprite = nullptr;
    Color color = Color::white();
    float minSpeed = 0.5f, maxSpeed = 1.5f;        // world units per second
    float minLifetime = 0.4f, maxLifetime = 0.8f;  // seconds
    float startSize = 1;                           // times the sprite's own size
    float endSize = 0;                             // the same, at the end of the lifetime
    int maxParticles = 200;                        // a burst beyond it is cut short

    void emit(int count = 1);
    const std::vector<Particle>& particles() const { return particles_; }

    void update() override;
    void draw(const Camera& camera, std::vector<DrawItem>& out) const override;

  private:
    std::vector<Particle> particles_;
};

}  // namespace platform
