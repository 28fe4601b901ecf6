#pragma once
#include "platform/backend/DrawList.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace marlo {

// The small steps every screen of the scene is put together with, in canvas units.
class UiParts {
public:
    using Align = platform::DrawItem::Align;

    // A UI object of a fixed size, centred in its parent until placed.
    static platform::SceneObject& child(platform::SceneObject& parent, const char* name,
                                        platform::Vector2 size);
    // A fixed size with its pivot on a point of the parent (fractions), moved by offset.
    static platform::SceneObject& pinned(platform::SceneObject& parent, const char* name,
                                         platform::Vector2 at, platform::Vector2 offset,
                                         platform::Vector2 size);
    // Spread over the parent with insets (left, bottom) and (right, top).
    static platform::SceneObject& stretched(platform::SceneObject& parent, const char* name,
                                            platform::Vector2 insetMin = {}, platform::Vector2 insetMax = {});

    static platform::Text& label(platform::SceneObject& obj, float fontSize, bool bold, platform::Color color,
                                 Align align = Align::Center);
    // A plain rounded panel that lets presses through.
    static platform::Image& panel(platform::SceneObject& obj, platform::Color color, float cornerRadius);
    // An SVG picture that lets presses through.
    static platform::Image& picture(platform::SceneObject& obj, const char* sprite);
};

}  // namespace marlo
