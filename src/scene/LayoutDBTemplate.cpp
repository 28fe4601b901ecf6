/*
 * Registers a builder under the item store's own template name; when run, it creates a "LayoutDB"
 * object below the given parent and puts a Database on it.
 */
#include "scene/LayoutDBTemplate.h"

#include "catalog/Database.h"
#include "catalog/UserItemModel.h"
#include "platform/core/Context.h"

namespace marlo {

void LayoutDBTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(UserItemModel::LAYOUT_DB_TEMPLATE, &LayoutDBTemplate::build);
}

platform::SceneObject& LayoutDBTemplate::build(platform::Context& ctx, platform::SceneObject* parent) {
    platform::SceneObject& obj = ctx.scene().create("LayoutDB", parent);
    obj.add<Database>();
    return obj;
}

}  // namespace marlo
