/*
 * Registers one template for each row of a fixed table and builds it as two objects, a picture and
 * a child that emits the bubbles. The picture is made first because its height decides where the
 * stream starts. What differs between the items lives in the table; layer, direction and spread
 * are shared.
 */
#include "scene/BubbleTemplate.h"

#include "catalog/MasterService.h"
#include "platform/core/Context.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace marlo {

namespace {

using Kind = BubbleTemplate::Kind;

// The rows fill Kind by position, and seven plain floats stand in a row, so a field moved in the
// struct shifts the numbers without a compile error.
const Kind KINDS[] = {
    {"bubble_stone",
     "Sprite/Bubble/air_stone",
     {-1.9f, -4.3f, 0},
     3,
     1.2f,
     1.6f,
     0.45f,
     0.8f,
     0.08f,
     0.9f,
     platform::Color::white()},
    {"bubble_pearl",
     "Sprite/Bubble/pearl_shell",
     {1.8f, -4.35f, 0},
     1.6f,
     0.9f,
     1.2f,
     0.6f,
     1.1f,
     0.12f,
     0.6f,
     platform::Color::hex(0xF1E2FF)},
    {"bubble_big",
     "Sprite/Bubble/bubble_jar",
     {0.7f, -4.1f, 0},
     0.6f,
     0.7f,
     0.9f,
     1.5f,
     2.3f,
     0.18f,
     0.4f,
     platform::Color::white()},
};

}  // namespace

void BubbleTemplate::registerIn(platform::TemplateRegistry& registry) {
    for (const Kind& kind : KINDS) {
        // The builder keeps a reference to its row, which stays valid because the table lives as
        // long as the program; a loop variable taken by value would leave it dangling.
        registry.add(
            std::string(MasterService::ITEM_TEMPLATES) + kind.name,
            [&kind](platform::Context& ctx, platform::SceneObject* parent) -> platform::SceneObject& {
                return build(ctx, parent, kind);
            });
    }
}

platform::SceneObject& BubbleTemplate::build(platform::Context& ctx, platform::SceneObject* parent,
                                             const Kind& kind) {
    platform::SceneObject& obj = ctx.scene().create("Bubble", parent);
    obj.transform().setPosition(kind.position);
    // Small things on the sand, in front of the decorations so they are not lost behind them.
    auto& source = obj.add<platform::SpriteRenderer>();
    source.sprite = platform::Sprite::load(ctx, kind.source);
    source.setSortingLayerName("Foreground");
    // Without a loaded picture this is 0 and the stream starts at the object's own origin.
    float top = source.sprite ? source.sprite->size().y / 2 : 0;

    platform::SceneObject& stream = ctx.scene().create("Stream", &obj);
    stream.transform().setLocalPosition({0, top * 0.6f, 0});
    stream.add<platform::ParticleEmitter>([&](platform::ParticleEmitter& e) {
        e.sprite = platform::Sprite::load(ctx, BUBBLE_SPRITE);
        e.setSortingLayerName("Foreground");
        e.sortingOrder = 1;
        e.color = kind.tint;
        e.direction = 90;
        e.spread = 6;
        // The stone's bubbles climb 4.6 + 4.3 = 8.9 units at a mean speed of 1.4, so they live
        // about 6.4 seconds, and at 3 a second some 19 exist at once.
        e.rate = kind.rate;
        e.minSpeed = kind.minSpeed;
        e.maxSpeed = kind.maxSpeed;
        // Long enough for a bubble of middling speed to reach the surface.
        e.minLifetime = e.maxLifetime = (SURFACE_Y - kind.position.y) * 2 / (kind.minSpeed + kind.maxSpeed);
        e.startSize = kind.startSize;
        e.endSize = kind.endSize;
        e.fadeFrom = 0.85f;
        e.drift = kind.drift;
        e.driftFrequency = kind.driftFrequency;
    });
    return obj;
}

}  // namespace marlo
