#pragma once
#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// A screen-space UI root: its objects are laid out in reference units and scaled to the game's
// view. Every canvas covers the whole view, also one placed under another canvas; canvases are
// drawn by sort order, lowest first, and in creation order when the order is equal.
class Canvas : public Component {
public:
    int sortOrder = 0;
    Vector2 referenceResolution{640, 1136};
    // 0 scales by the width, 1 by the height, between blends the two on a logarithmic scale.
    float matchWidthOrHeight = 0.5f;

    // The view in screen pixels: the main camera's rect, or the whole screen without a camera.
    Rect viewRect() const;
    // Screen pixels per reference unit.
    float scaleFactor() const;
};

}  // namespace platform
