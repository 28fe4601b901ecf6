/*
 * Creates the tank's camera and its animal, each as a tagged scene object returned to the caller.
 * The animal's swim pictures are loaded first, because the first one serves as its resting sprite
 * and sets the size of its collider.
 */
#include "scene/TankObjects.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/AspectFitCamera.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;

SceneObject& TankObjects::camera(platform::Context& ctx) {
    SceneObject& obj = ctx.scene().create("Main Camera");
    obj.setTag(platform::Camera::MAIN_TAG);
    obj.add<platform::Camera>([](platform::Camera& c) {
        c.backgroundColor = Color::hex(0x0E4C7A);
        c.orthographicSize = VIEW_HALF_HEIGHT;
    });
    obj.transform().setPosition({0, 0, -10});
    obj.add<Brell::AspectFitCamera>();
    return obj;
}

SceneObject& TankObjects::animal(platform::Context& ctx) {
    SceneObject& obj = ctx.scene().create("Animal");
    obj.setTag("Player");
    auto& renderer = obj.add<platform::SpriteRenderer>();
    platform::AnimatorState swim{"Swim", {}, 8, true, ""};
    for (int i = 0; i < SWIM_FRAMES; ++i) {
        swim.frames.push_back(platform::Sprite::load(ctx, "Sprite/Animal/swim_" + std::to_string(i)));
    }
    // Needs at least one frame, so SWIM_FRAMES must not drop to 0.
    renderer.sprite = swim.frames.front();
    obj.add<platform::Animator>([&](platform::Animator& a) { a.addState(swim); });
    obj.add<platform::BoxCollider2D>([&](platform::BoxCollider2D& c) {
        c.isTrigger = true;
        // Half of each side: a picture 2 by 2 units gets a box of 1 by 1. Without a picture the
        // collider keeps its default size.
        if (renderer.sprite) c.size = renderer.sprite->size() * BODY_BOX;
    });
    SceneObject& mouth = ctx.scene().create("Mouse", &obj);
    // A local position, so the point follows the animal as it moves.
    mouth.transform().setLocalPosition({0, MOUTH_Y, 0});
    return obj;
}

}  // namespace marlo
