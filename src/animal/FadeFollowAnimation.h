#pragma once
#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

// Shows what another renderer showed a number of frames ago: a trailing echo of its animation.
class FadeFollowAnimation : public platform::Component {
public:
    int Frame = 20;
    platform::Ref<platform::SpriteRenderer> targetSpriteRenderer;
    platform::Ref<platform::SpriteRenderer> _spriteRenderer;
    std::deque<const platform::Sprite*> spriteList;

    void awake() override;
    void update() override;
};
