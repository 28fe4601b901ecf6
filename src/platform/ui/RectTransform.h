#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// Placement of a UI object inside its parent's rectangle, in canvas units (y up). The anchors
// are fractions of the parent's rectangle; the pivot is a fraction of this one and is the
// point that anchoredPosition moves and rotation and scale (from the object's Transform) turn
// about. The Transform's own position is not used for UI objects.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Where this rectangle lies in a parent rectangle given in the parent's local units.
    struct Placement {
        Vector2 pivotPoint;  // in the parent's local units
        Vector2 size;
    };
    Placement placeIn(const Rect& parentRect) const;

    // Fixed size at a point of the parent (both anchors at `anchor`).
    void setAnchor(Vector2 anchor);
    // Stretched over the parent with margins (left, bottom) and (right, top) inset.
    void stretch(Vector2 insetMin = {}, Vector2 insetMax = {});

    // The rectangle on screen in pixels (the bounds of its corners), none outside any canvas.
    std::optional<Rect> screenRect() const;
    // The current size in canvas units, none outside any canvas.
    std::optional<Vector2> size() const;
};

}  // namespace platform
