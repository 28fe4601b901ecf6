/*
 * Queues the target's current sprite on each update and shows the oldest one once enough are
 * waiting.
 */
#include "animal/FadeFollowAnimation.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

void FadeFollowAnimation::awake() {
    _spriteRenderer = platform::Ref<platform::SpriteRenderer>(object().get<platform::SpriteRenderer>());
}

void FadeFollowAnimation::update() {
    if (!targetSpriteRenderer || !_spriteRenderer) return;
    spriteList.push_back(targetSpriteRenderer->sprite);
    // With Frame at 20, the 20th update shows the sprite queued on the first.
    if (static_cast<int>(spriteList.size()) < Frame) return;
    _spriteRenderer->sprite = spriteList.front();
    spriteList.pop_front();
}
