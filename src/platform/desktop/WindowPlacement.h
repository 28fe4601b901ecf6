#pragma once
#include <optional>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// Where a window of a fixed shape opens: the first time as large as a share of the display's
// usable area allows, centred in it; later where the player left it, while that still lies on
// a display.
class WindowPlacement {
public:
    // The largest rectangle of `aspect` (width:height) within `share` of the area's height and
    // width, centred in the area, in whole points.
    static Rect first(const Rect& usable, Vector2 aspect, float share);
    // The smaller of `wanted` and the largest rectangle of its shape that fits the area.
    static Vector2 minimum(Vector2 wanted, const Rect& usable);
    // `saved`, when it is at least `minSize` and its top edge (where the title bar is) lies on
    // one of the areas; else none.
    static std::optional<Rect> restored(const Rect& saved, const std::vector<Rect>& areas, Vector2 minSize);
};

}  // namespace platform
