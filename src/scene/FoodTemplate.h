#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// One piece of food: a small light pellet that takes its tint when it starts, with a trigger
// box that meets the animal's.
class FoodTemplate {
public:
    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);

    static constexpr const char* SPRITE = "Sprite/Food/food";
    static constexpr float CONTACT_RATE = 0.4f;
};

}  // namespace marlo
