#pragma once
#include "platform/backend/DrawList.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>

namespace platform {
class Button;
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

    // As pinned, with a pivot of its own (fractions of itself).
    static platform::SceneObject& pinned(platform::SceneObject& parent, const char* name,
                                         platform::Vector2 at, platform::Vector2 offset,
                                         platform::Vector2 size, platform::Vector2 pivot);
    // A rounded panel with an outline that takes presses (a card, a button's face).
    static platform::Image& outlined(platform::SceneObject& obj, platform::Color color, float cornerRadius,
                                     platform::Color outline, float outlineWidth);
    // A picture shown whole at its own proportions, centred; it lets presses through.
    static platform::Image& icon(platform::SceneObject& obj, const std::string& sprite);
    // A label showing a text of the string table in the device language.
    static platform::Text& localised(platform::SceneObject& obj, const char* key, float fontSize, bool bold,
                                     platform::Color color);
    // A pill-shaped button of a plain colour with an icon above a caption, or a caption alone
    // when icon is empty.
    static platform::Button& iconButton(platform::SceneObject& parent, const char* name, platform::Vector2 at,
                                        platform::Vector2 offset, platform::Vector2 size,
                                        platform::Color color, const std::string& icon,
                                        const char* captionKey, platform::Color captionColor);

    static constexpr platform::Color OUTLINE = platform::Color::hex(0xCFE8F4);
    static constexpr platform::Color SOFT_BLUE = platform::Color::hex(0xE6F5FC);
    static constexpr platform::Color MINT = platform::Color::hex(0xA8E6CF);
    static constexpr platform::Color PEACH = platform::Color::hex(0xFFD3A5);
    // Both read at 4.5:1 or more on the white cards and the shop's page.
    static constexpr platform::Color PINK_TEXT = platform::Color::hex(0xC23E5E);
    static constexpr platform::Color MUTED_TEXT = platform::Color::hex(0x5E6679);
};

}  // namespace marlo
