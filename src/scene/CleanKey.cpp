/*
 * Starts the water cleaning on a C press, provided the game state is NONE and a WaterManager
 * exists.
 */
#include "scene/CleanKey.h"

#include "care/WaterManager.h"
#include "game/GameService.h"
#include "platform/core/Context.h"

void CleanKey::update() {
    if (!context().input().keyDown("c") || GameService::state() != GameService::STATE::NONE) return;
    if (auto* water = context().scene().findOf<WaterManager>()) water->execClean();
}
