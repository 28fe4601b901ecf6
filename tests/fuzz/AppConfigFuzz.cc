// The player's config.json laid over the shipped settings: refused whole, or every key it gives
// keeps the shipped type.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/AppConfig.h"

namespace {
const nlohmann::json SHIPPED = nlohmann::json::parse(R"({"share_url": "https://marlo.example/tank",
    "ios_app_id": "6470000000", "secret_code": "#", "analytics_tracking_id": "", "ad_accounts": {}})");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json values = SHIPPED;
    auto refused = AppConfig::overlay(values, std::string_view(reinterpret_cast<const char*>(data), size));
    if (refused) {
        if (values != SHIPPED) __builtin_trap();
        return 0;
    }
    for (const auto& [key, shipped] : SHIPPED.items()) {
        if (values.at(key).type() != shipped.type()) __builtin_trap();
    }
    return 0;
}
