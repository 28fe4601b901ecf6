#pragma once
#include <string>

namespace platform {

// The device's language by the names of the engine's language list ("French",
// "ChineseSimplified", ... "Unknown").
class SystemLanguage {
public:
    // From a locale: "fr", "fr_FR", "fr-FR", "pt_BR.UTF-8", "zh_TW", "zh-Hant-HK".
    static std::string fromLocale(const std::string& locale);
};

}  // namespace platform
