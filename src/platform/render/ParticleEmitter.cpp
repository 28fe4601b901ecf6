#include "platform/render/ParticleEmitter.h"

#include <cmath>

#include "platform/core/Context.h"
#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"

namespace platform {

void ParticleEmitter::emit(int count) {
    Random& random = context().random();
    Vector3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = random.range(0, 360) * Mathf::Deg2Rad;
        float speed = random.range(minSpeed, maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * speed;
        p.lifetime = random.range(minLifetime, maxLifetime);
        particles_.push_back(p);
    }
}

void ParticleEmitter::update() {
    float dt = context().time().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::draw(const Camera& camera, std::vector<DrawItem>& out) const {
    if (!sprite) return;
    for (const Particle& p : particles_) {
        float t = p.lifetime > 0 ? Mathf::clamp01(p.age / p.lifetime) : 1;
        float size = startSize + (endSize - startSize) * t;
        Color tint = color;
        tint.a *= 1 - t;
        out.push_back(spriteItem(camera, *sprite, p.position, sprite->size() * size, 0, tint));
    }
}

}  // namespace platform
