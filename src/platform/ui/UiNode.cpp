/*
 * Converts a node's rectangle between local units and the screen: bounds for clipping, a point
 * test for hits, and an unrotated box with a pivot for drawing. The same placement is held twice
 * in a node. The matrix toScreen serves the bounds and the hit test, while box and pixelsPerUnit
 * read the separate scale and rotation, so whoever fills a node must keep the two in step.
 */
#include "platform/ui/UiNode.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Spans 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10; the clamp makes that width 0 instead of
    // -10.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect UiNode::screenBounds() const {
    Vector2 corners[4] = {toScreen.apply({rect.x, rect.y}), toScreen.apply({rect.x + rect.width, rect.y}),
                          toScreen.apply({rect.x, rect.y + rect.height}),
                          toScreen.apply({rect.x + rect.width, rect.y + rect.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 UiNode::toLocal(Vector2 screen) const {
    Affine2 inverse;
    if (!toScreen.invert(inverse)) return {rect.x - 1, rect.y - 1};  // a collapsed object holds no point
    return inverse.apply(screen);
}

// The clip is tested in screen pixels but the rectangle in local units, so a rotated object is hit
// by its own shape and not by its bounding box.
bool UiNode::contains(Vector2 screen) const {
    if (clip && !clip->contains(screen)) return false;
    return rect.contains(toLocal(screen));
}

DrawItem UiNode::box(DrawItem::Kind kind) const {
    DrawItem item;
    item.kind = kind;
    // The box as it would lie unrotated about the pivot; the backend turns it about that point.
    Vector2 at = toScreen.apply({0, 0});
    float xa = at.x + scale.x * rect.x, xb = at.x + scale.x * (rect.x + rect.width);
    // Subtracted because local y runs up and screen y down: at.y 300, scale 2, rect.y -50 and
    // height 100 give ya 400 and yb 200, so the box starts at 200.
    float ya = at.y - scale.y * rect.y, yb = at.y - scale.y * (rect.y + rect.height);
    item.dest = {std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya)};
    // The pivot is a fraction of the box from its top left corner; a side of zero length takes the
    // middle rather than divide by zero.
    item.pivot = {item.dest.width > 0 ? (at.x - item.dest.x) / item.dest.width : 0.5f,
                  item.dest.height > 0 ? (at.y - item.dest.y) / item.dest.height : 0.5f};
    item.rotation = rotation;
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    item.clip = clip;
    return item;
}

float UiNode::pixelsPerUnit() const {
    return std::min(std::fabs(scale.x), std::fabs(scale.y));
}

}  // namespace platform
