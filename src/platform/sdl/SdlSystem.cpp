/*
 * Puts questions about the desktop to SDL and copies its answers into C++ types, so callers never
 * hold memory that SDL allocated.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include <cstring>

namespace platform {

std::filesystem::path SdlSystem::prefPath(const std::string& org, const std::string& app) {
    char* path = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (!path) return {};
    std::filesystem::path out(path);
    SDL_free(path);
    return out;
}

std::string SdlSystem::preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string lang = "en";
    // SDL ends the list with an entry whose language is null, so an empty list keeps "en". Only
    // the first entry counts: "fr" before "ja" still gives "en".
    if (locales && locales[0].language && std::strcmp(locales[0].language, "ja") == 0) lang = "ja";
    SDL_free(locales);
    return lang;
}

std::string SdlSystem::preferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale;
    if (locales && locales[0].language) {
        locale = locales[0].language;
        if (locales[0].country) locale += std::string("_") + locales[0].country;
    }
    // One free covers the array and its strings, so it must come after both have been copied.
    SDL_free(locales);
    return locale;
}

bool SdlSystem::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool SdlSystem::showError(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace platform
