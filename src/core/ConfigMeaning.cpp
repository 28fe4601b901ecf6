/*
 * Picks out user config values that have the right type but cannot be used. refuse() walks a table
 * of keys, each paired with a check that answers with a reason to refuse the value, or with
 * nothing to let it pass. A check passes a value of a type it does not judge, so wrong types have
 * to be caught elsewhere.
 */
#include "core/ConfigMeaning.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

using Check =
    std::function<std::optional<std::string>(const nlohmann::json& value, const nlohmann::json& shipped)>;

std::optional<std::string> notEmpty(const nlohmann::json& value, const nlohmann::json&) {
    if (value.is_string() && value.get<std::string>().empty()) return std::string("it may not be empty");
    return std::nullopt;
}

std::optional<std::string> videoLength(const nlohmann::json& value, const nlohmann::json&) {
    if (!value.is_number()) return std::nullopt;
    double seconds = value.get<double>();
    // Zero is out and the limit itself is in: 0.5 and 600 pass, 0 and 600.5 are refused.
    if (std::isfinite(seconds) && seconds > 0 && seconds <= ConfigMeaning::MAX_VIDEO_SECONDS)
        return std::nullopt;
    return "a video lasts more than 0 and at most " +
           std::to_string(static_cast<int>(ConfigMeaning::MAX_VIDEO_SECONDS)) + " seconds";
}

// An http or https address with a host; empty only where the shipped value is empty too (off).
std::optional<std::string> address(const nlohmann::json& value, const nlohmann::json& shipped) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    if (text.empty()) {
        if (shipped.is_string() && shipped.get<std::string>().empty()) return std::nullopt;
        return std::string("it may not be empty");
    }
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s = scheme;
        // A prefix test that minds upper and lower case, then one more character that is not a
        // slash. The scheme alone, or the scheme with a third slash after it, has no host and is
        // refused.
        if (text.rfind(s, 0) == 0 && text.size() > s.size() && text[s.size()] != '/') return std::nullopt;
    }
    return std::string("not an http or https address");
}

const std::vector<std::pair<std::string, Check>>& checks() {
    static const std::vector<std::pair<std::string, Check>> table = {
        {"secret_code", notEmpty},       {"house_video_seconds", videoLength}, {"share_url", address},
        {"ios_store_host", address},     {"android_store_host", address},      {"notice_server", address},
        {"privacy_policy_url", address}, {"analytics_collector_url", address},
    };
    return table;
}

}  // namespace

std::vector<std::string> ConfigMeaning::refuse(nlohmann::json& user, const nlohmann::json& shipped) {
    std::vector<std::string> refused;
    for (const auto& [key, check] : checks()) {
        auto it = user.find(key);
        if (it == user.end()) continue;
        auto ship = shipped.find(key);
        // A key that the shipped values lack is checked against null, so an empty address is
        // refused there.
        if (auto why = check(*it, ship == shipped.end() ? nlohmann::json() : *ship)) {
            refused.push_back(key + " (" + *why + ")");
            user.erase(it);
        }
    }
    return refused;
}
