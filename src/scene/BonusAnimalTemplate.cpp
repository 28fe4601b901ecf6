/*
 * Builds the tappable creature that crosses the tank, with a text label as its child. registerIn
 * files build under the name that BonusAnimalManager holds, so both sides use one constant. The
 * sprite and wobble set here are starting values.
 */
#include "scene/BonusAnimalTemplate.h"

#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "points/BonusAnimal.h"
#include "points/BonusAnimalManager.h"

namespace marlo {

using platform::SceneObject;

void BonusAnimalTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(BonusAnimalManager::BONUS_ANIMAL_TEMPLATE, &BonusAnimalTemplate::build);
}

SceneObject& BonusAnimalTemplate::build(platform::Context& ctx, SceneObject* parent) {
    SceneObject& obj = ctx.scene().create("BonusAnimal", parent);
    obj.transform().setLocalPosition({ENTER_X, 0, 0});
    obj.add<platform::SpriteRenderer>([&](platform::SpriteRenderer& r) {
        r.sprite = platform::Sprite::load(ctx, FIRST_SPRITE);
        r.sortingOrder = SORTING_ORDER;
    });
    // One box for every kind: the manager changes the sprite, not the box.
    obj.add<platform::BoxCollider2D>([](platform::BoxCollider2D& c) { c.size = TAP_BOX; });
    obj.add<platform::JellyWobble>([](platform::JellyWobble& j) {
        j.amount = WOBBLE_HEAT;
        j.speed = WOBBLE_SPEED;
    });
    // Named by BonusAnimal's own constant, so a rename there carries over. As a child, the label
    // moves with the creature, and its position is relative to it.
    SceneObject& label = ctx.scene().create(BonusAnimal::LABEL, &obj);
    label.transform().setLocalPosition({0, LABEL_Y, 0});
    label.add<platform::TextMesh>([](platform::TextMesh& t) {
        t.text = LABEL_TEXT;
        t.fontSize = LABEL_SIZE;
        t.color = platform::Color::hex(0xFFF3A3);
        // One above the creature's 110, so the label is drawn in front of it.
        t.sortingOrder = SORTING_ORDER + 1;
    });
    // Added last, when the renderer, box, wobble and label are already in place.
    obj.add<BonusAnimal>();
    return obj;
}

}  // namespace marlo
