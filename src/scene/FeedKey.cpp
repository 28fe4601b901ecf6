#include "scene/FeedKey.h"

#include "care/FoodManager.h"
#include "core/GameService.h"
#include "platform/core/Context.h"

void FeedKey::update() {
    if (!context().input().keyDown("f") || GameService::state() != GameService::STATE::NONE) return;
    if (auto* food = context().scene().findOf<FoodManager>()) food->postFood();
}
