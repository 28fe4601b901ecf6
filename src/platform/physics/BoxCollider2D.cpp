/*
 * Turns a local box into four world corners and answers bounds, point and overlap queries from
 * them. The corners are cached with the size, offset and chain of transform versions they came
 * from; worldCorners compares these on each call and recomputes on a difference. Joining and
 * leaving the physics follow awake and onDestroy.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Context.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace platform {

namespace {

using Corners = BoxCollider2D::Corners;

float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// True when the projections of both shapes on the axis do not meet.
bool separatedOn(Vector2 axis, const Corners& a, const Corners& b) {
    auto span = [&](const Corners& c) {
        auto [lo, hi] = std::minmax({dot(axis, c[0]), dot(axis, c[1]), dot(axis, c[2]), dot(axis, c[3])});
        return std::pair{lo, hi};
    };
    auto [aLo, aHi] = span(a);
    auto [bLo, bHi] = span(b);
    // Strict comparisons, so boxes that merely touch are not separated.
    return aHi < bLo || bHi < aLo;
}

// Separating-axis test on the edge normals of both boxes.
bool separated(const Corners& a, const Corners& b) {
    for (const Corners* shape : {&a, &b}) {
        // Opposite sides are parallel, so two neighbouring edges give all the normals of a box.
        // The axes need no normalising: their length scales both projections alike.
        for (size_t i = 0; i < 2; ++i) {
            Vector2 edge = (*shape)[i + 1] - (*shape)[i];
            if (separatedOn({-edge.y, edge.x}, a, b)) return true;
        }
    }
    return false;
}

}  // namespace

const Corners& BoxCollider2D::worldCorners() const {
    if (cornersCurrent()) return corners_;
    Vector2 h = size / 2;
    auto world = [&](float x, float y) {
        return Vector2(transform().localToWorld({offset.x + x, offset.y + y, 0}));
    };
    corners_ = {world(-h.x, -h.y), world(h.x, -h.y), world(h.x, h.y), world(-h.x, h.y)};
    keepCorners();
    return corners_;
}

bool BoxCollider2D::cornersCurrent() const {
    if (seenDepth_ == 0 || !(size == seenSize_) || !(offset == seenOffset_)) return false;
    size_t depth = 0;
    for (const Transform* t = &transform(); t; t = t->parent(), ++depth) {
        // The depth test comes first, since it keeps the index within the recorded part of seen_.
        // A chain that grew fails here, one that shrank at the final comparison.
        if (depth == seenDepth_ || !(seen_[depth] == Seen{t, t->version()})) return false;
    }
    return depth == seenDepth_;
}

void BoxCollider2D::keepCorners() const {
    // Cleared first, so that the early return for a chain of more than KEPT_DEPTH transforms
    // leaves nothing marked as kept, though seen_ is already overwritten.
    seenDepth_ = 0;
    size_t depth = 0;
    for (const Transform* t = &transform(); t; t = t->parent(), ++depth) {
        if (depth == KEPT_DEPTH) return;
        seen_[depth] = {t, t->version()};
    }
    seenDepth_ = depth;
    seenSize_ = size;
    seenOffset_ = offset;
}

Rect BoxCollider2D::worldBounds() const {
    return boundsOf(worldCorners());
}

Rect BoxCollider2D::boundsOf(const Corners& c) {
    auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    auto [bottom, top] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {left, bottom, right - left, top - bottom};
}

bool BoxCollider2D::overlapsPoint(Vector2 point) const {
    Corners c = worldCorners();
    // With all corners in one spot every cross product below would be 0 and any point would pass
    // as inside.
    if (degenerate(c)) return false;
    // Inside a convex shape: on the same side of every edge (either winding, since a negative
    // scale mirrors the box).
    bool anyLeft = false, anyRight = false;
    for (size_t i = 0; i < 4; ++i) {
        // For corners (0,0), (2,0), (2,2), (0,2), the point (1,1) gives 2 on every edge and is
        // inside; (3,1) gives 2 on the first and -2 on the second, so it is outside.
        float side = cross(c[(i + 1) % 4] - c[i], point - c[i]);
        anyLeft |= side > 1e-6f;
        anyRight |= side < -1e-6f;
    }
    return !(anyLeft && anyRight);
}

bool BoxCollider2D::degenerate(const Corners& c) {
    return std::fabs(cross(c[1] - c[0], c[3] - c[0])) < 1e-12f;
}

bool BoxCollider2D::overlaps(const BoxCollider2D& other) const {
    return overlaps(worldCorners(), other.worldCorners());
}

bool BoxCollider2D::overlaps(const Corners& a, const Corners& b) {
    if (degenerate(a) || degenerate(b)) return false;
    return !separated(a, b);
}

void BoxCollider2D::awake() {
    context().physics().add(*this);
}

// The physics holds plain pointers, so the collider must leave before its memory goes. One that
// never joined has id 0, and remove ignores it.
void BoxCollider2D::onDestroy() {
    context().physics().remove(*this);
}

}  // namespace platform
