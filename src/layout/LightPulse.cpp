#include "layout/LightPulse.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

void LightPulse::start() {
    auto* renderer = object().get<platform::SpriteRenderer>();
    if (!renderer) return;
    platform::Tween::fade(*renderer, dimmest, seconds)
        .setEase(platform::Ease::InOutSine)
        .setLoops(-1, platform::LoopType::Yoyo);
}
