#pragma once
#include <nlohmann/json.hpp>

namespace platform {
class Context;
}

namespace marlo {

// The driver's state object: a field appears once the piece of the game that gives it exists.
class StateDump {
public:
    static nlohmann::json build(platform::Context& ctx);
};

}  // namespace marlo
