#pragma once
#include <optional>
#include <string>

#include "platform/core/Callback.h"

namespace platform::sdk {

// A remote push service: registers this device and reports the result once, on the main thread.
class RemotePush {
public:
    // None on success, else the service's error message.
    using Result = Callback<const std::optional<std::string>&>;

    virtual ~RemotePush() = default;

    virtual void registerDevice(Result onResult) = 0;
};

}  // namespace platform::sdk
