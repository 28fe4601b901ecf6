#include "care/Food.h"

#include "care/FoodManager.h"
#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

// Everything is set up at creation: a piece dropped onto the animal touches it in the very frame
// it is made, before a start step would run, and must already know its value. The manager that
// drops it hands it itself and the mouth at once.
void Food::awake() {
    platform::Context& ctx = context();
    // Only the animal eats: other pieces are never even tested.
    hearContactsWith(ANIMAL_TAG);
    param.speed = SPEED;
    param.value = ctx.random().range(VALUE_MIN, VALUE_MAX);
    if (auto* renderer = object().get<platform::SpriteRenderer>()) {
        renderer->color = COLORS[ctx.random().rangeInt(0, static_cast<int>(COLORS.size()) - 1)];
    }
}

void Food::update() {
    platform::Vector3 p = transform().position();
    p.y -= param.speed * context().time().deltaTime();
    transform().setPosition(p);
    if (p.y <= FLOOR_Y && foodManager) foodManager->removeFood(object(), FoodManager::REMOVE_TYPE::FALL);
}

void Food::onTriggerEnter2D(platform::BoxCollider2D& other) {
    if (other.object().tag() == ANIMAL_TAG && foodManager) {
        foodManager->removeFood(object(), FoodManager::REMOVE_TYPE::EAT);
    }
}
