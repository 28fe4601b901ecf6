#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class ParticleEmitter;
}  // namespace platform

// One small splash wherever the pointer goes down, over controls too.
class TapEffect : public platform::Component {
public:
    static constexpr const char* SPRITE_PATH = "Sprite/Effect/tap";

    platform::Ref<platform::ParticleEmitter> tapEffect;
    platform::Ref<platform::Camera> _camera;

    // An emitter left without a sprite gets the tap splash.
    void start() override;
    void update() override;
};
