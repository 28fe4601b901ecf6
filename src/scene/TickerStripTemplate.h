#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// One ticker strip: a translucent rounded bar with a white label panel, its text at
// "Panel/Text". At rest it ends at the right edge of the screen.
class TickerStripTemplate {
public:
    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);

    static constexpr float WIDTH = 400;
    static constexpr float HEIGHT = 76;
};

}  // namespace marlo
