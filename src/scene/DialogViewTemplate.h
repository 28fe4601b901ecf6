#pragma once

#include "platform/math/Color.h"

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The dialog window "Prefabs/UIs/DialogView": a dimmed screen with a rounded panel that stacks
// the title, the message, the picture and the buttons.
class DialogViewTemplate {
public:
    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);

    static constexpr float PANEL_WIDTH = 520;
    static constexpr float PADDING = 40;
    static constexpr float BUTTON_HEIGHT = 84;
    // Deep water behind the panel, so the tank reads as paused.
    static constexpr platform::Color BACKDROP = platform::Color::hex(0x0A2238, 0.45f);
};

}  // namespace marlo
