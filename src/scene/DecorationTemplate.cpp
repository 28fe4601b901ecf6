/*
 * Supplies the layout with two templates, a bare decoration and the frame that marks the selected
 * one. The decoration gets its components but neither a picture nor a box size here, so one
 * template serves every item and those have to be set on the created object.
 */
#include "scene/DecorationTemplate.h"

#include "layout/Focus.h"
#include "layout/LayoutManager.h"
#include "layout/LayoutObject.h"
#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace marlo {

using platform::SceneObject;

void DecorationTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(LayoutManager::DECORATION_BASE, &DecorationTemplate::buildDecoration);
    registry.add(LayoutObject::FOCUS_TEMPLATE, &DecorationTemplate::buildFrame);
}

SceneObject& DecorationTemplate::buildDecoration(platform::Context& ctx, SceneObject* parent) {
    SceneObject& obj = ctx.scene().create("DecorationBase", parent);
    obj.add<platform::SpriteRenderer>();
    obj.add<platform::BoxCollider2D>();
    obj.add<LayoutObject>();
    return obj;
}

// Above everything in the tank, so a decoration behind others still shows its frame.
SceneObject& DecorationTemplate::buildFrame(platform::Context& ctx, SceneObject* parent) {
    SceneObject& frame = ctx.scene().create("Focus", parent);
    SceneObject& area = ctx.scene().create("DragArea", &frame);
    auto& renderer = area.add<platform::SpriteRenderer>();
    // By the rule at FRAME_UNITS, a picture 2 units wide has a box of 1, so the frame is scaled to
    // 0.5 and its 4 units come out 2 wide.
    renderer.sprite = platform::Sprite::load(ctx, FRAME_SPRITE);
    renderer.setSortingLayerName("Effect");
    frame.add<Focus>();
    return frame;
}

}  // namespace marlo
