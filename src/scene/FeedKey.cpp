/*
 * Drops food on an F press while the game state is NONE. The manager is looked up before the sound
 * plays, so without one the key stays silent.
 */
#include "scene/FeedKey.h"

#include "care/FoodManager.h"
#include "game/GameService.h"
#include "platform/core/Context.h"
#include "services/AudioControlService.h"

void FeedKey::update() {
    if (!context().input().keyDown("f") || GameService::state() != GameService::STATE::NONE) return;
    auto* food = context().scene().findOf<FoodManager>();
    if (!food) return;
    // The same drop sound as the main screen's buttons.
    AudioControlService::Instance().playSe("DROP_Designed_mono", 1);
    food->postFood();
}
