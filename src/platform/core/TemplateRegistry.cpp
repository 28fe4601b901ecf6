/*
 * Builds each template on first use below the scene's prototypes root and hands out copies of it.
 * Both instantiate and load go through prototype(), which runs the builder again once the stored
 * handle reads as none, as it does after the prototype is destroyed or its run has ended.
 */
#include "platform/core/TemplateRegistry.h"

#include "platform/core/Context.h"
#include "platform/core/ObjectCopier.h"

namespace platform {

void TemplateRegistry::add(const std::string& resourcePath, Builder builder) {
    Entry& entry = entries_[resourcePath];
    // Without this the old prototype would stay below the prototypes root, out of reach of this
    // registry, until the scene is cleared.
    if (SceneObject* stale = entry.prototype.get()) stale->scene().destroy(*stale);
    entry = {std::move(builder), nullptr};
}

SceneObject* TemplateRegistry::instantiate(Context& ctx, std::string_view resourcePath, SceneObject* parent) {
    SceneObject* loaded = load(ctx, resourcePath);
    return loaded ? &ObjectCopier::copy(*loaded, parent) : nullptr;
}

SceneObject* TemplateRegistry::load(Context& ctx, std::string_view resourcePath) {
    auto it = entries_.find(resourcePath);
    if (it == entries_.end()) {
        ctx.log().error("template not found: " + std::string(resourcePath));
        return nullptr;
    }
    return &prototype(ctx, it->second);
}

SceneObject& TemplateRegistry::prototype(Context& ctx, Entry& entry) {
    if (SceneObject* built = entry.prototype.get()) return *built;
    SceneObject& built = entry.builder(ctx, &ctx.scene().prototypes());
    entry.prototype = Ref<SceneObject>(&built);
    return built;
}

}  // namespace platform
