/*
 * An axis-aligned rectangle held as a corner and a size.
 */
#pragma once

#include "platform/math/Vector2.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool contains(const Vector2& p) const {
        // All four edges count as inside, so a zero-sized rectangle still contains its corner
        // point.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
