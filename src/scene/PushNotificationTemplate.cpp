/*
 * Registers a builder under the push manager's TEMPLATE_PATH; each run makes a
 * "PushNotificationManager" object below the given parent, adds the manager component of that name
 * and returns the object.
 */
#include "scene/PushNotificationTemplate.h"

#include "platform/core/Context.h"
#include "services/push/PushNotificationManager.h"

namespace marlo {

void PushNotificationTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(Pelk::PushNotificationManager::TEMPLATE_PATH, &PushNotificationTemplate::build);
}

platform::SceneObject& PushNotificationTemplate::build(platform::Context& ctx,
                                                       platform::SceneObject* parent) {
    platform::SceneObject& obj = ctx.scene().create("PushNotificationManager", parent);
    obj.add<Pelk::PushNotificationManager>();
    return obj;
}

}  // namespace marlo
