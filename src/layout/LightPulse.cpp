#include "layout/LightPulse.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

void LightPulse::start() {
    auto* renderer = object().get<platform::SpriteRenderer>();
    if (!renderer) return;
    level_ = renderer->color.a;
    // The renderer and this pulse live on one object: the tween, targeting the renderer, ends with both.
    platform::Tween::to([this] { return level_; },
                        [this, renderer](float level) {
                            level_ = level;
                            renderer->color.a = std::round(level * ALPHA_STEPS) / ALPHA_STEPS;
                        },
                        dimmest, seconds)
        .setTarget(*renderer)
        .setEase(platform::Ease::InOutSine)
        .setLoops(-1, platform::LoopType::Yoyo);
}
