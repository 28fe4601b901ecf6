/*
 * Lays a regular grid over a sprite's box, lets the effects move each grid point, and stores
 * screen vertices and triangle indices in the draw item. Points are bent around the sprite's
 * centre first and only then rotated and placed, so the effects work on an upright sprite. The
 * indices rely on the vertices being stored row by row from the top left.
 */
#include "platform/render/SpriteMesh.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/SpriteEffect.h"

namespace platform {

void SpriteMesh::deform(DrawItem& item, const std::vector<const SpriteEffect*>& effects, double t) {
    Vector2 size{item.dest.width, item.dest.height};
    item.vertices.clear();
    item.vertices.reserve((COLUMNS + 1) * (ROWS + 1));
    for (int row = 0; row <= ROWS; ++row) {
        for (int column = 0; column <= COLUMNS; ++column) {
            Vector2 uv{static_cast<float>(column) / COLUMNS, static_cast<float>(row) / ROWS};
            // From the centre, y up: the texture's top row is the sprite's top edge.
            Vector2 p{(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y};
            for (const SpriteEffect* effect : effects)
                p = effect->deform(p, size, t);
            // Mirroring changes only where the texture is read, so a flipped sprite bends the same
            // way as an unflipped one.
            Vector2 read{item.flipX ? 1 - uv.x : uv.x, item.flipY ? 1 - uv.y : uv.y};
            item.vertices.push_back({toScreen(item, p), read});
        }
    }
    addIndices(item);
    item.meshColumns = COLUMNS;
}

Vector2 SpriteMesh::toScreen(const DrawItem& item, Vector2 p) {
    Vector2 pivot{item.dest.x + item.pivot.x * item.dest.width,
                  item.dest.y + item.pivot.y * item.dest.height};
    // The pivot is the sprite's centre; screen y runs down and angles turn counter-clockwise.
    Vector2 offset{p.x + (0.5f - item.pivot.x) * item.dest.width,
                   -p.y + (0.5f - item.pivot.y) * item.dest.height};
    // At 90 degrees a point 10 pixels right of the pivot lands 10 pixels above it.
    float r = item.rotation * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {pivot.x + offset.x * c + offset.y * s, pivot.y - offset.x * s + offset.y * c};
}

void SpriteMesh::addIndices(DrawItem& item) {
    item.indices.clear();
    item.indices.reserve(COLUMNS * ROWS * 6);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // A row holds COLUMNS + 1 = 9 vertices, so the first cell has corners 0, 1, 9 and 10.
            int topLeft = row * (COLUMNS + 1) + column;
            int bottomLeft = topLeft + COLUMNS + 1;
            item.indices.insert(item.indices.end(),
                                {topLeft, bottomLeft, topLeft + 1, topLeft + 1, bottomLeft, bottomLeft + 1});
        }
    }
}

}  // namespace platform
