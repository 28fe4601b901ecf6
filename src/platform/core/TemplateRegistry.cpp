#include "platform/core/TemplateRegistry.h"

#include "platform/core/Context.h"

namespace platform {

SceneObject* TemplateRegistry::instantiate(Context& ctx, const std::string& resourcePath,
                                           SceneObject* parent) const {
    auto it = builders_.find(resourcePath);
    if (it == builders_.end()) {
        ctx.log().error("template not found: " + resourcePath);
        return nullptr;
    }
    return &it->second(ctx, parent);
}

}  // namespace platform
