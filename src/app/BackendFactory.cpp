#include "app/BackendFactory.h"

#include <random>

#include "platform/null/NullBackend.h"
#include "platform/sdl/SdlSystem.h"

namespace marlo {

std::unique_ptr<platform::Backend> BackendFactory::make(bool) {
    return std::make_unique<platform::NullBackend>();
}

std::filesystem::path BackendFactory::defaultDataDir() {
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/Marlo";
}

std::string BackendFactory::systemLanguage() {
    return "en";
}

uint64_t BackendFactory::randomSeed() {
    return std::random_device{}();
}

}  // namespace marlo
