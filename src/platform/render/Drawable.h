#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/SortingLayers.h"

namespace platform {

class Camera;
class Sprite;

// A component that puts world sprites on screen: sprite renderers and particle emitters. The
// renderer draws them by sorting layer, then order in layer (higher in front), then creation.
class Drawable : public Component {
public:
    int sortingOrder = 0;

    // An unknown name logs a warning and falls back to "Default".
    void setSortingLayerName(std::string_view name);
    std::string_view sortingLayerName() const { return SortingLayers::nameOf(layer_); }
    int sortingLayerIndex() const { return layer_; }

    // Appends this component's screen items, back to front.
    virtual void draw(const Camera& camera, std::vector<DrawItem>& out) const = 0;

protected:
    // A sprite centred at a world point, worldSize units large, turned by rotation degrees.
    static DrawItem spriteItem(const Camera& camera, const Sprite& sprite, const Vector3& centre,
                               Vector2 worldSize, float rotation, Color color);

private:
    int layer_ = SortingLayers::DEFAULT_INDEX;
};

}  // namespace platform
