#include "animal/TapEffect.h"

#include "platform/core/Context.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"

void TapEffect::start() {
    if (tapEffect && !tapEffect->sprite) tapEffect->sprite = platform::Sprite::load(context(), SPRITE_PATH);
}

void TapEffect::update() {
    platform::Context& ctx = context();
    if (!ctx.input().pointerDown() || !tapEffect || !_camera) return;
    // The camera looks straight at the tank, so the screen point lands on the tank's plane.
    platform::Vector3 at = _camera->screenToWorldPoint(ctx.input().pointerPosition());
    tapEffect->transform().setPosition(at);
    tapEffect->emit(1);
}
