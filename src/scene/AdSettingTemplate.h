#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The account set of the ad networks: one settings component per network, filled from the
// deployed app's "ad_accounts" settings.
class AdSettingTemplate {
public:
    static constexpr const char* PATH = "Prefabs/AD/ADSetting";

    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);
};

}  // namespace marlo
