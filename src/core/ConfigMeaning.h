#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Values of the right type that still mean nothing: an empty secret code (every all-digit name
// would be a supply code), a video of no or of endless length, an address the game would not
// open. Each is taken out of the user's values, so that the shipped one stands.
class ConfigMeaning {
public:
    // The longest house video, in seconds.
    static constexpr double MAX_VIDEO_SECONDS = 600;

    // Removes each meaningless value from user; returns "key (why)" for each.
    static std::vector<std::string> refuse(nlohmann::json& user, const nlohmann::json& shipped);
};
