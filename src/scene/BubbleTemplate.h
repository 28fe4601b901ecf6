#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The bubble items: something on the sand that lets a stream of bubbles rise to the surface.
class BubbleTemplate {
public:
    struct Kind {
        std::string name;    // the item's prefab name
        std::string source;  // the picture on the sand
        platform::Vector3 position;
        float rate;  // bubbles a second
        float minSpeed, maxSpeed;
        float startSize, endSize;  // times the bubble picture
        float drift, driftFrequency;
        platform::Color tint;
    };

    static constexpr const char* BUBBLE_SPRITE = "Sprite/Effect/bubble";
    static constexpr float SURFACE_Y = 4.6f;  // where the bubbles burst

    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent,
                                        const Kind& kind);
};

}  // namespace marlo
