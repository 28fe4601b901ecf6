#pragma once
#include <string>

#include "platform/backend/DrawList.h"

// Draw items as the engine hands them to the backend.
namespace drawitems {

inline platform::DrawItem rect(platform::Rect dest, platform::Color color, float radius = 0) {
    platform::DrawItem item;
    item.kind = platform::DrawItem::Kind::Rect;
    item.dest = dest;
    item.color = color;
    item.cornerRadius = radius;
    return item;
}

// A sprite of the SVG file at this path.
inline platform::DrawItem sprite(const std::string& path, platform::Rect dest,
                                 platform::Color color = platform::Color::white()) {
    platform::DrawItem item;
    item.kind = platform::DrawItem::Kind::Sprite;
    item.file = path;
    item.dest = dest;
    item.color = color;
    return item;
}

}  // namespace drawitems
