#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The deployed app's own values: assets/config/app.json, overridden key by key by a
// "config.json" in the data folder.
class AppConfig {
  public:
    static const AppConfig& get();

    std::string text(const std::string& key) const;
    const nlohmann::json& values() const { return values_; }

    // Loads the shipped file and the user's overrides of the current run.
    static AppConfig load();

  private:
    nlohmann::json values_ = nlohmann::json::object();
};
