/*
 * Resolves sorting layer names to indexes, and converts a sprite placed in world units into a draw
 * item in pixels, using the camera's scale and position.
 */
#include "platform/render/Drawable.h"

#include "platform/core/Context.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace platform {

void Drawable::setSortingLayerName(std::string_view name) {
    auto index = SortingLayers::indexOf(name);
    // Often set before the component is attached, so log through the current run.
    if (!index && Context::hasCurrent()) {
        Context::current().log().warn("unknown sorting layer \"" + std::string(name) + "\", using Default");
    }
    layer_ = index.value_or(SortingLayers::DEFAULT_INDEX);
}

DrawItem Drawable::spriteItem(const Camera& camera, const Sprite& sprite, const Vector3& centre,
                              Vector2 worldSize, float rotation, Color color) {
    float ppu = camera.pixelsPerUnit();
    Vector2 size = worldSize * ppu;
    Vector2 at = camera.worldToScreenPoint(centre);
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    // The sprite's pivot lands on the given point. Its y counts from the bottom but dest starts at
    // the top, hence 1 - y: a 100x40 item with pivot (0.5, 0) at (200, 300) starts at (150, 260).
    item.dest = {at.x - size.x * sprite.pivot().x, at.y - size.y * (1 - sprite.pivot().y), size.x, size.y};
    item.pivot = {sprite.pivot().x, 1 - sprite.pivot().y};
    item.rotation = rotation;
    item.color = color;
    item.file = sprite.file();
    return item;
}

}  // namespace platform
