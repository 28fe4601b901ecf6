#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Fresh.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// A box in the object's local space (size and offset in local units). Its world shape follows
// the transform: position, rotation and scale, parents included.
class Transform;

class BoxCollider2D final : public Component {
public:
    Vector2 size{1, 1};
    Vector2 offset;
    // Triggers report contacts (onTriggerEnter2D / onTriggerExit2D) instead of blocking; a
    // contact needs at least one trigger of the two.
    bool isTrigger = false;

    using Corners = std::array<Vector2, 4>;

    // The corners in world space, in order around the box. Worked out again only after the box
    // or a transform on the way to the root changed: most colliders of a tank stand still.
    const Corners& worldCorners() const;
    // The axis-aligned world box around the corners (x, y = lower left).
    Rect worldBounds() const;
    // Edges count as inside. A box of no area contains nothing.
    bool overlapsPoint(Vector2 point) const;
    bool overlaps(const BoxCollider2D& other) const;

    // The same on corners already in world space.
    static Rect boundsOf(const Corners& c);
    static bool degenerate(const Corners& c);
    // Both shapes meet; false when either has no area.
    static bool overlaps(const Corners& a, const Corners& b);

    void awake() override;
    void onDestroy() override;

private:
    friend class Physics2D;
    // Deeper hierarchies are worked out every time.
    static constexpr size_t KEPT_DEPTH = 8;
    struct Seen {
        const Transform* transform = nullptr;
        uint32_t version = 0;
        bool operator==(const Seen&) const = default;
    };

    bool cornersCurrent() const;
    void keepCorners() const;

    mutable Corners corners_{};
    mutable std::array<Seen, KEPT_DEPTH> seen_{};
    mutable size_t seenDepth_ = 0;  // 0: nothing kept
    mutable Vector2 seenSize_, seenOffset_;
    // Its joining order in the physics; 0 until it joins (a copy joins on its own).
    Fresh<uint64_t> physicsId_;
};

}  // namespace platform
