#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The remote push registrar that the boot makes once the full-belly tutorial has been shown.
class PushNotificationTemplate {
public:
    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);
};

}  // namespace marlo
