#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The object that carries the owned-item database for the item store.
class LayoutDBTemplate {
public:
    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);
};

}  // namespace marlo
