#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Facts of the desktop the app runs on, as SDL reports them.
class SdlSystem {
public:
    // The per-user folder for saved data (created if needed); empty when SDL cannot tell.
    static std::filesystem::path prefPath(const std::string& org, const std::string& app);
    // "ja" when the first preferred locale is Japanese, else "en".
    static std::string preferredLanguage();
    // The first preferred locale as "language_COUNTRY" ("fr_FR", "de"); empty when none is set.
    static std::string preferredLocale();
    // Hands an address to the desktop's browser.
    static bool openUrl(const std::string& url);
    // A message window the player must close, for when the game cannot start; false when the
    // desktop cannot show one.
    static bool showError(const std::string& title, const std::string& message);
};

}  // namespace platform
