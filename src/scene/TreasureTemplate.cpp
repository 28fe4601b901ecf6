/*
 * Builds the treasure chest and registers it as the template TreasureManager names. The closed
 * picture serves three times: as the first sprite, as the "Closed" state and as the measure of the
 * tap box.
 */
#include "scene/TreasureTemplate.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "points/Treasure.h"
#include "points/TreasureManager.h"

namespace marlo {

using platform::SceneObject;

void TreasureTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(TreasureManager::TREASURE_TEMPLATE, &TreasureTemplate::build);
}

SceneObject& TreasureTemplate::build(platform::Context& ctx, SceneObject* parent) {
    SceneObject& obj = ctx.scene().create("Treasure", parent);
    const platform::Sprite* closed = platform::Sprite::load(ctx, CLOSED_SPRITE);
    obj.add<platform::SpriteRenderer>([&](platform::SpriteRenderer& r) {
        r.sprite = closed;
        r.sortingOrder = SORTING_ORDER;
    });
    // Opening plays once: four frames at 10 a second take 0.4 seconds. The state bears the
    // trigger's name, so one constant serves both.
    platform::AnimatorState opening{Treasure::OPEN_TRIGGER, {}, OPEN_FRAME_RATE, false, ""};
    for (int i = 1; i <= OPEN_FRAMES; ++i)
        opening.frames.push_back(platform::Sprite::load(ctx, OPEN_SPRITE + std::to_string(i)));
    obj.add<platform::Animator>([&](platform::Animator& a) {
        a.addState({"Closed", {closed}, 1, true, ""});
        a.addState(opening);
        a.addTrigger(Treasure::OPEN_TRIGGER, opening.name);
    });
    obj.add<platform::BoxCollider2D>([&](platform::BoxCollider2D& c) {
        // A picture that failed to load leaves the collider at its default size.
        if (closed) c.size = closed->size() * TAP_BOX_RATE;
    });
    // The resting height is set on the instance, so it can change here without touching Treasure.
    obj.add<Treasure>([](Treasure& t) { t.GROUND_Y = SAND_Y; });
    return obj;
}

}  // namespace marlo
