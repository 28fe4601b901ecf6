#include "scene/GameScene.h"

#include "platform/core/Context.h"
#include "platform/tween/Tween.h"
#include "scene/TankObjects.h"

namespace marlo {

void GameScene::build(platform::Context& ctx) {
    TankObjects::camera(ctx);
    TankObjects::background(ctx);
    platform::SceneObject& animal = TankObjects::animal(ctx);
    animal.transform().setLocalScale({0.6f, 0.6f, 1});
    // Until the behaviour states arrive, the animal glides to and fro.
    animal.transform().setPosition({-1.5f, 0, 0});
    animal.transform().setRotation(-90);
    platform::Tween::moveX(animal.transform(), 1.5f, 4)
        .setEase(platform::Ease::InOutSine)
        .setLoops(-1, platform::LoopType::Yoyo)
        .setTarget(platform::TweenTarget(animal.transform()));
}

}  // namespace marlo
