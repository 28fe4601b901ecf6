/*
 * Turns a sprite, its object's transform and its tints into one draw item. The size takes the
 * scale without its sign and the flips take the sign, so mirroring does not make the box negative.
 * Enabled effects add a mesh last, because it is built from the item's finished box and flips.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Context.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteEffect.h"
#include "platform/render/SpriteMesh.h"

namespace platform {

// Needs a sprite: bounds and draw return before calling this when there is none.
Vector2 SpriteRenderer::worldSize() const {
    Vector3 scale = transform().lossyScale();
    return {sprite->size().x * std::fabs(scale.x), sprite->size().y * std::fabs(scale.y)};
}

bool SpriteRenderer::drawnFlipX() const {
    return flipX != (transform().lossyScale().x < 0);
}

bool SpriteRenderer::drawnFlipY() const {
    return flipY != (transform().lossyScale().y < 0);
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    Vector2 size = worldSize();
    Vector3 centre = transform().position();
    float r = transform().rotation() * Mathf::Deg2Rad;
    float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    // A 2 by 1 sprite turned by 90 degrees gets a box 1 wide and 2 high; movement by effects is
    // not counted.
    float w = size.x * c + size.y * s, h = size.x * s + size.y * c;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

void SpriteRenderer::draw(const Camera& camera, std::vector<DrawItem>& out) const {
    if (!sprite) return;
    DrawItem item = spriteItem(camera, *sprite, transform().position(), worldSize(), transform().rotation(),
                               color * materialColor);
    item.flipX = drawnFlipX();
    item.flipY = drawnFlipY();
    std::vector<const SpriteEffect*> effects;
    for (const SpriteEffect* effect : object().getAll<SpriteEffect>())
        if (effect->enabled()) effects.push_back(effect);
    if (!effects.empty()) {
        // A peak of 9.4 pixels a second gives 10 ticks a second, so time 0.57 is drawn as 0.5.
        double perSecond = SpriteEffect::ticksPerSecond(effects, {item.dest.width, item.dest.height});
        SpriteMesh::deform(item, effects, SpriteEffect::tickTime(context().time().time(), perSecond));
    }
    out.push_back(std::move(item));
}

}  // namespace platform
