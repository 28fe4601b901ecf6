/*
 * Sizes are worked out by scaling a shape until its tighter dimension fits, and a saved window is
 * either returned unchanged or rejected.
 */
#include "platform/desktop/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace platform {

Rect WindowPlacement::first(const Rect& usable, Vector2 aspect, float share) {
    if (aspect.x <= 0 || aspect.y <= 0) return usable;
    // The tighter limit wins: for 1920x1080, aspect 9:16 and share 0.5, height is min(540, 1706.7)
    // = 540 and width 303.75 rounds to 304, placed at (808, 270).
    float height = std::min(usable.height * share, usable.width * share * aspect.y / aspect.x);
    height = std::floor(height);
    float width = std::round(height * aspect.x / aspect.y);
    return {std::round(usable.x + (usable.width - width) / 2),
            std::round(usable.y + (usable.height - height) / 2), width, height};
}

Vector2 WindowPlacement::minimum(Vector2 wanted, const Rect& usable) {
    if (wanted.x <= 0 || wanted.y <= 0) return wanted;
    // The 1.0 cap prevents enlarging: 400x800 in a 1000x600 area scales by 0.75 to 300x600.
    float scale = std::min({1.0f, usable.width / wanted.x, usable.height / wanted.y});
    return {std::floor(wanted.x * scale), std::floor(wanted.y * scale)};
}

std::optional<Rect> WindowPlacement::restored(const Rect& saved, const std::vector<Rect>& areas,
                                              Vector2 minSize) {
    if (saved.width < minSize.x || saved.height < minSize.y) return std::nullopt;
    // Only the middle of the top edge is tested, so a window partly off a display can still be
    // restored.
    Vector2 titleBar{saved.x + saved.width / 2, saved.y};
    bool onADisplay =
        std::any_of(areas.begin(), areas.end(), [&](const Rect& a) { return a.contains(titleBar); });
    return onADisplay ? std::optional<Rect>(saved) : std::nullopt;
}

}  // namespace platform
