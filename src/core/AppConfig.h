#pragma once
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The deployed app's own values: assets/config/app.json, overridden key by key by a
// "config.json" in the data folder. A user file that is too large, nested too deep, not JSON, or
// that gives a key a value of another type than the shipped one is refused as a whole.
class AppConfig {
public:
    static constexpr size_t MAX_USER_FILE_BYTES = 64 * 1024;
    static constexpr int MAX_DEPTH = 6;
    static inline const std::string USER_FILE{"config.json"};

    static const AppConfig& get();

    std::string text(const std::string& key) const;
    // The text under a path of nested keys ({"ad_accounts", "net_c", "ios_id"}); empty when a
    // step is missing or the value is not a text.
    std::string textAt(std::initializer_list<std::string_view> path) const;
    // The value under key, or the fallback when it is absent or of another type.
    double number(const std::string& key, double fallback) const;
    bool flag(const std::string& key, bool fallback) const;
    const nlohmann::json& values() const { return values_; }

    // Loads the shipped file and the user's overrides of the current run.
    static AppConfig load();
    // Lays the user's text over the values key by key; when it is refused, returns why and
    // leaves the values as they were. A value of the right type that means nothing is left out
    // alone, and named in refusedKeys.
    static std::optional<std::string> overlay(nlohmann::json& values, std::string_view userText,
                                              std::vector<std::string>* refusedKeys = nullptr);

private:
    nlohmann::json values_ = nlohmann::json::object();
};
