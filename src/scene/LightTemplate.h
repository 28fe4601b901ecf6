#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The light items: rays and a glow laid over the whole tank, in front of the decorations and
// the animal, breathing slowly brighter and fainter.
class LightTemplate {
public:
    static constexpr int SORTING_ORDER = 10;  // over the bubbles of the same layer

    static void registerIn(platform::TemplateRegistry& registry);
};

}  // namespace marlo
