/*
 * Turns anchors, pivot and size into a placement within a parent rectangle by plain arithmetic.
 * For the resulting geometry, screenRect() and size() ask the UI tree for the object's node on
 * each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Context.h"
#include "platform/ui/UiTree.h"

namespace platform {

RectTransform::Placement RectTransform::placeIn(const Rect& parentRect) const {
    Vector2 origin{parentRect.x, parentRect.y};
    Vector2 span{parentRect.width, parentRect.height};
    Vector2 lo{origin.x + anchorMin.x * span.x, origin.y + anchorMin.y * span.y};
    Vector2 hi{origin.x + anchorMax.x * span.x, origin.y + anchorMax.y * span.y};
    // sizeDelta adds to the span between the anchors. In a parent 400 wide, anchors 0.25 and 0.75
    // span 200, and a sizeDelta of -20 leaves 180; with equal anchors the size is sizeDelta
    // itself.
    Vector2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    Vector2 reference{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    return {reference + anchoredPosition, size};
}

void RectTransform::setAnchor(Vector2 anchor) {
    anchorMin = anchorMax = anchor;
}

void RectTransform::stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Parent width 200, insets 10 and 30, pivot 0.5: sizeDelta is -40, so the width is 160. The
    // pivot moves by 5 - 15 = -10 to 90, and the box covers 10 to 170.
    sizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    // The pivot sits at the same fraction of the inset box as of the parent.
    anchoredPosition = {insetMin.x * (1 - pivot.x) - insetMax.x * pivot.x,
                        insetMin.y * (1 - pivot.y) - insetMax.y * pivot.y};
}

std::optional<Rect> RectTransform::screenRect() const {
    auto node = UiTree::nodeOf(object());
    if (!node) return std::nullopt;
    return node->screenBounds();
}

std::optional<Vector2> RectTransform::size() const {
    auto node = UiTree::nodeOf(object());
    if (!node) return std::nullopt;
    return Vector2{node->rect.width, node->rect.height};
}

}  // namespace platform
