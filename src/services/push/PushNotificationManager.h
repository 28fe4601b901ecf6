#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace platform::sdk {
class RemotePush;
}

namespace Pelk {

// Registers the device with the remote push service once; "register_key" remembers that it
// worked, so a failed registration is tried again on the next launch.
class PushNotificationManager : public platform::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/PushNotificationManager";

    std::string register_key = "register_key";

    // The platform's remote push service; without one the device is never registered.
    static void setService(std::shared_ptr<platform::sdk::RemotePush> service);

    void awake() override;
    void start() override;
    // The service's answer: none when the registration worked, else its error message.
    void OnRegistration(const std::optional<std::string>& errorMessage);

private:
    struct Statics {
        bool _isInitialized = false;
        std::shared_ptr<platform::sdk::RemotePush> service;
    };
    static Statics& statics();
};

}  // namespace Pelk
