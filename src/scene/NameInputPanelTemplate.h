#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The naming panel "Prefabs/UIs/NameInputPanel": a dimmed screen with a rounded card, and over
// it, as the panel's own children, the title, the one-line entry "InputField" and the buttons
// "cancel" and "ok".
class NameInputPanelTemplate {
public:
    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);

    static constexpr float CARD_WIDTH = 520;
    static constexpr float CARD_HEIGHT = 440;
    static constexpr float FIELD_HEIGHT = 88;
    static constexpr float BUTTON_WIDTH = 210;
    static constexpr float BUTTON_HEIGHT = 80;
};

}  // namespace marlo
