#pragma once
#include <cmath>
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

// The sprite as a grid mesh of columns x rows cells whose points are where `place` puts each
// point of the picture (0..1 across, 0..1 down).
template <class Place>
platform::DrawItem grid(const std::string& path, platform::Rect dest, int columns, int rows, Place place) {
    platform::DrawItem item = sprite(path, dest);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            platform::Vector2 uv{static_cast<float>(column) / static_cast<float>(columns),
                                 static_cast<float>(row) / static_cast<float>(rows)};
            item.vertices.push_back({place(uv), uv});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int topLeft = row * (columns + 1) + column, bottomLeft = topLeft + columns + 1;
            item.indices.insert(item.indices.end(),
                                {topLeft, bottomLeft, topLeft + 1, topLeft + 1, bottomLeft, bottomLeft + 1});
        }
    }
    item.meshColumns = columns;
    return item;
}

// The sprite squashed on its bottom edge as a wobble does: each row wider about the centre by
// `wider` times its depth share, the whole height shorter by `shorter`.
inline platform::DrawItem squashed(const std::string& path, platform::Rect dest, float wider, float shorter) {
    return grid(path, dest, 8, 12, [=](platform::Vector2 uv) {
        float bottom = dest.y + dest.height;
        return platform::Vector2{dest.x + dest.width * (0.5f + (uv.x - 0.5f) * (1 + wider * uv.y)),
                                 bottom - (1 - uv.y) * dest.height * (1 - shorter)};
    });
}

// The sprite as a grid mesh of columns x rows cells, each row moved sideways by topShift times
// the square of its height share, as a sway bends a plant; an even grid when rowsAreLines,
// else one with its middle column pulled aside.
inline platform::DrawItem bent(const std::string& path, platform::Rect dest, int columns, int rows,
                               float topShift, bool rowsAreLines = true) {
    const int middle = columns / 2;
    return grid(path, dest, columns, rows, [=](platform::Vector2 uv) {
        float up = 1 - uv.y;
        bool inMiddle = static_cast<int>(std::lround(uv.x * static_cast<float>(columns))) == middle;
        float pulled = !rowsAreLines && inMiddle ? 3.0f : 0.0f;
        return platform::Vector2{dest.x + dest.width * uv.x + topShift * up * up + pulled,
                                 dest.y + dest.height * uv.y};
    });
}

}  // namespace drawitems
