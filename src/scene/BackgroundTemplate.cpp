#include "scene/BackgroundTemplate.h"

#include <utility>

#include "catalog/MasterService.h"
#include "platform/core/Context.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace marlo {

namespace {
// Item name and picture.
const std::pair<const char*, const char*> BACKGROUNDS[] = {
    {"bg_blue", "Sprite/Tank/background"},
    {"bg_sunset", "Sprite/Tank/bg_sunset"},
    {"bg_night", "Sprite/Tank/bg_night"},
    {"bg_reef", "Sprite/Tank/bg_reef"},
};
}  // namespace

void BackgroundTemplate::registerIn(platform::TemplateRegistry& registry) {
    for (const auto& [name, sprite] : BACKGROUNDS) {
        std::string picture = sprite;
        registry.add(
            std::string(MasterService::ITEM_TEMPLATES) + name,
            [picture](platform::Context& ctx, platform::SceneObject* parent) -> platform::SceneObject& {
                return build(ctx, parent, picture);
            });
    }
}

platform::SceneObject& BackgroundTemplate::build(platform::Context& ctx, platform::SceneObject* parent,
                                                 const std::string& sprite) {
    platform::SceneObject& obj = ctx.scene().create("Background", parent);
    obj.setTag("Background");
    auto& renderer = obj.add<platform::SpriteRenderer>();
    renderer.sprite = platform::Sprite::load(ctx, sprite);
    renderer.setSortingLayerName("Background");
    // The sand lies on its own renderer in front of the water, so the water's tint of a dirty
    // tank greens the water and leaves the sand its colour.
    auto& sand = ctx.scene().create("Sand", &obj).add<platform::SpriteRenderer>();
    sand.sprite = platform::Sprite::load(ctx, sprite + SAND_SUFFIX);
    sand.setSortingLayerName("Background");
    sand.sortingOrder = renderer.sortingOrder + 1;
    return obj;
}

}  // namespace marlo
