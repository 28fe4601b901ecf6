#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/device/Device.h"

namespace marlo {

// The desktop's backend and device facts.
class BackendFactory {
public:
    // Offscreen for the headless driver (falls back to the null backend without a display
    // driver), a window otherwise, which keeps its renderer choice in the data folder.
    static std::unique_ptr<platform::Backend> make(bool offscreen, const std::filesystem::path& dataDir = {});
    // Desktop services of the device (the browser).
    static void installDevice(platform::Device& device);
    static std::filesystem::path defaultDataDir();
    // A window with the message for a game that cannot start.
    static void showError(const std::string& title, const std::string& message);
    static std::string systemLanguage();
    // The system's locale, e.g. "fr_FR"; empty when none is set.
    static std::string systemLocale();
    static uint64_t randomSeed();
};

}  // namespace marlo
