#pragma once
#include <optional>

#include "platform/backend/DrawList.h"
#include "platform/math/Rect.h"
#include "platform/ui/Affine2.h"

namespace platform {

class Canvas;
class SceneObject;

// Where one UI object is on screen this frame. Local units are canvas units with the origin
// at the object's pivot and y up.
struct UiNode {
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    Affine2 toScreen;           // local units to screen pixels
    Rect rect;                  // the object's rectangle in local units
    Vector2 pivot{0.5f, 0.5f};  // as a fraction of rect
    Vector2 scale{1, 1};        // pixels per local unit on each axis; negative is mirrored
    float rotation = 0;         // degrees, counter-clockwise
    float alpha = 1;            // of the canvas groups above and on the object
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen area outside which nothing shows or is hit

    // The bounds of the rectangle's corners on screen.
    Rect screenBounds() const;
    Vector2 toLocal(Vector2 screen) const;
    // The screen point lies on the rectangle and inside the clip.
    bool contains(Vector2 screen) const;
    // A draw item covering the rectangle (box, rotation, mirroring, clip); the caller fills in the rest.
    DrawItem box(DrawItem::Kind kind) const;
    // Pixels per unit for sizes that do not stretch (corner radius, line width, font size).
    float pixelsPerUnit() const;
};

// The area both rectangles cover (empty when they do not meet).
Rect intersect(const Rect& a, const Rect& b);

}  // namespace platform
