#include "scene/FoodTemplate.h"

#include "care/Food.h"
#include "care/FoodManager.h"
#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace marlo {

using platform::SceneObject;

void FoodTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(FoodManager::FOOD_TEMPLATE, &FoodTemplate::build);
}

SceneObject& FoodTemplate::build(platform::Context& ctx, SceneObject* parent) {
    SceneObject& obj = ctx.scene().create("food", parent);
    auto& renderer = obj.add<platform::SpriteRenderer>();
    renderer.sprite = platform::Sprite::load(ctx, SPRITE);
    obj.add<platform::BoxCollider2D>([&](platform::BoxCollider2D& c) {
        c.isTrigger = true;
        // Smaller than the pellet, so a chasing animal takes it with its mouth and the touch
        // catches only pieces that sink onto its body.
        if (renderer.sprite) c.size = renderer.sprite->size() * CONTACT_RATE;
    });
    obj.add<Food>();
    return obj;
}

}  // namespace marlo
