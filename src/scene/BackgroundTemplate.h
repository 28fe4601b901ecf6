#pragma once
#include <string>

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The background items, the tank's water and sand: one picture behind everything, tagged
// "Background" so the water tints it as it gets dirty.
class BackgroundTemplate {
public:
    // Each background's sand picture is its name with this suffix.
    static constexpr const char* SAND_SUFFIX = "_sand";

    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent,
                                        const std::string& sprite);
};

}  // namespace marlo
