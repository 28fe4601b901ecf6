/*
 * Registers one template for each light name, all served by the same builder, which creates a
 * foreground sprite with a LightPulse on it.
 */
#include "scene/LightTemplate.h"

#include <string>

#include "catalog/MasterService.h"
#include "layout/LightPulse.h"
#include "platform/core/Context.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace marlo {

namespace {

// Each name serves twice, as the end of the template's key and as the sprite's file name:
// "light_sun" loads "Sprite/Light/light_sun". A new light needs a sprite of the same name.
const char* const LIGHTS[] = {"light_sun", "light_moon", "light_coral"};

platform::SceneObject& buildLight(platform::Context& ctx, platform::SceneObject* parent,
                                  const std::string& name) {
    platform::SceneObject& obj = ctx.scene().create("Light", parent);
    auto& renderer = obj.add<platform::SpriteRenderer>();
    renderer.sprite = platform::Sprite::load(ctx, "Sprite/Light/" + name);
    renderer.setSortingLayerName("Foreground");
    renderer.sortingOrder = LightTemplate::SORTING_ORDER;
    obj.add<LightPulse>();
    return obj;
}

}  // namespace

void LightTemplate::registerIn(platform::TemplateRegistry& registry) {
    for (const char* name : LIGHTS) {
        // The builder captures this copy by value, so it keeps its own name however late it is
        // called.
        std::string light = name;
        registry.add(
            std::string(MasterService::ITEM_TEMPLATES) + name,
            [light](platform::Context& ctx, platform::SceneObject* parent) -> platform::SceneObject& {
                return buildLight(ctx, parent, light);
            });
    }
}

}  // namespace marlo
