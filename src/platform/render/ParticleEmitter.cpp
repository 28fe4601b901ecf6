/*
 * Spawns particles at the emitter's position, moves and expires them in update(), and turns the
 * survivors into sprite items in draw(). Drift is added only when drawing, so stored positions
 * follow straight lines. Spawning draws from the context's Random, so it advances that shared
 * sequence.
 */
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
        float angle = (direction + random.range(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
        float speed = random.range(minSpeed, maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * speed;
        p.lifetime = random.range(minLifetime, maxLifetime);
        // Drawn only when needed: switching drift on changes how many random values each particle
        // takes.
        if (drift != 0) p.sway = random.range(0, 2 * Mathf::PI);
        particles_.push_back(p);
    }
}

void ParticleEmitter::update() {
    float dt = context().time().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before the stream emits, which frees room under maxParticles and lets
    // new ones start at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (rate <= 0) return;
    // Carries the fraction over: 2.5 owed emits 2 and keeps 0.5. Without it, a rate below one
    // particle per frame would never emit.
    owed_ += rate * dt;
    int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
}

Vector3 ParticleEmitter::drawnPosition(const Particle& p) const {
    if (drift == 0) return p.position;
    float side = drift * std::sin(p.age * driftFrequency * 2 * Mathf::PI + p.sway);
    // Across the particle's own way: sideways to a bubble that rises.
    float speed = p.velocity.magnitude();
    // The velocity turned 90 degrees and scaled to length 1; a motionless particle sways along x.
    Vector3 across = speed > 0 ? Vector3{-p.velocity.y / speed, p.velocity.x / speed, 0} : Vector3{1, 0, 0};
    return p.position + across * side;
}

void ParticleEmitter::draw(const Camera& camera, std::vector<DrawItem>& out) const {
    if (!sprite) return;
    for (const Particle& p : particles_) {
        float t = p.lifetime > 0 ? Mathf::clamp01(p.age / p.lifetime) : 1;
        float size = startSize + (endSize - startSize) * t;
        Color tint = color;
        // With fadeFrom 0.5, a particle at t 0.75 has half its alpha. From 1 up there is no fade,
        // which also avoids dividing by zero.
        tint.a *= fadeFrom < 1 ? 1 - Mathf::clamp01((t - fadeFrom) / (1 - fadeFrom)) : 1;
        out.push_back(spriteItem(camera, *sprite, drawnPosition(p), sprite->size() * size, 0, tint));
    }
}

}  // namespace platform
