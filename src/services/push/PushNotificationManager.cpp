/*
 * Registers the device for remote push from a single object that survives scene changes. awake()
 * lets only the first instance live, start() asks the service unless the save already records a
 * success, and OnRegistration() writes that record. setService() must be called before start(),
 * which looks for the service once.
 */
#include "services/push/PushNotificationManager.h"

#include "platform/core/Context.h"
#include "platform/sdk/RemotePush.h"
#include "save/SaveWrapper.h"

namespace Pelk {

PushNotificationManager::Statics& PushNotificationManager::statics() {
    return platform::Context::current().statics<Statics>();
}

void PushNotificationManager::setService(std::shared_ptr<platform::sdk::RemotePush> service) {
    statics().service = std::move(service);
}

void PushNotificationManager::awake() {
    // The flag is not cleared when the first instance is destroyed, so copies loaded with later
    // scenes remove themselves even after registration is over.
    if (statics()._isInitialized) {
        context().scene().destroy(object());
        return;
    }
    statics()._isInitialized = true;
    context().scene().keepAcrossScenes(object());
}

void PushNotificationManager::start() {
    // 1 is the value OnRegistration() saves on success; with nothing left to do, the object is
    // removed.
    if (SaveWrapper::getInt(register_key) == 1) {
        context().scene().destroy(object());
        return;
    }
    auto& service = statics().service;
    if (!service) {
        context().log().info("no remote push service on this platform: the device is not registered");
        return;
    }
    service->registerDevice(
        {*this, [this](const std::optional<std::string>& errorMessage) { OnRegistration(errorMessage); }});
}

void PushNotificationManager::OnRegistration(const std::optional<std::string>& errorMessage) {
    if (errorMessage) {
        context().log().info("OnRegistrationFailed:" + *errorMessage);
        // Leaves the saved value untouched, which is what makes the next launch ask again.
        return;
    }
    SaveWrapper::setInt(register_key, 1);
    context().log().info("OnRegistrationSucceeded");
}

}  // namespace Pelk
