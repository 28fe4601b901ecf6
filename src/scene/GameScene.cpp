#include "scene/GameScene.h"

#include "platform/core/Context.h"

namespace marlo {

void GameScene::build(platform::Context&) {}

}  // namespace marlo
