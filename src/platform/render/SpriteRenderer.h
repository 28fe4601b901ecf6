#pragma once
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Drawable.h"

namespace platform {

// Draws one sprite at its object's transform. A negative x (or y) scale mirrors it like
// flipX (flipY); both together cancel out.
class SpriteRenderer : public Drawable {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    // The material's tint, multiplied with color (the tank background tints its water with it).
    Color materialColor = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The world-space box around the sprite as drawn (x, y = lower left corner); empty
    // without a sprite.
    Rect bounds() const;
    // Mirroring as drawn: the flags combined with the sign of the scale.
    bool drawnFlipX() const;
    bool drawnFlipY() const;

    void draw(const Camera& camera, std::vector<DrawItem>& out) const override;

private:
    Vector2 worldSize() const;
};

}  // namespace platform
