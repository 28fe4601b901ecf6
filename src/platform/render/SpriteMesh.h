#pragma once
#include <vector>

#include "platform/backend/DrawList.h"

namespace platform {

class SpriteEffect;

// Turns a sprite's draw item into a grid mesh whose points the effects have moved.
class SpriteMesh {
public:
    // Fine enough that a bend looks smooth on a tall plant, few enough to stay cheap.
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 12;

    // Fills the item's vertices and indices from its box (dest, pivot, rotation, flips) with
    // every effect applied at game time t, in order.
    static void deform(DrawItem& item, const std::vector<const SpriteEffect*>& effects, double t);

private:
    static Vector2 toScreen(const DrawItem& item, Vector2 p);
    static void addIndices(DrawItem& item);
};

}  // namespace platform
