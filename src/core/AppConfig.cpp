#include "core/AppConfig.h"

#include <fstream>

#include "platform/core/Context.h"

namespace {
struct Slot {
    bool loaded = false;
    AppConfig config;
};

nlohmann::json parseOrEmpty(const std::string& text, const std::string& what, platform::Log& log) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) return parsed;
    log.error("config " + what + " is not a JSON object; ignored");
    return nlohmann::json::object();
}
}  // namespace

const AppConfig& AppConfig::get() {
    auto& slot = platform::Context::current().statics<Slot>();
    if (!slot.loaded) {
        slot.config = load();
        slot.loaded = true;
    }
    return slot.config;
}

AppConfig AppConfig::load() {
    platform::Context& ctx = platform::Context::current();
    AppConfig config;
    if (auto shipped = ctx.resources().loadText("config/app")) {
        config.values_ = parseOrEmpty(*shipped, "config/app.json", ctx.log());
    } else {
        ctx.log().error("config/app.json is missing");
    }
    std::ifstream user(ctx.device().dataFolder / "config.json");
    if (user) {
        std::string text((std::istreambuf_iterator<char>(user)), std::istreambuf_iterator<char>());
        config.values_.merge_patch(parseOrEmpty(text, "config.json", ctx.log()));
    }
    return config;
}

std::string AppConfig::text(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string();
}
