#include "app/BackendFactory.h"

#include <iostream>
#include <random>
#include <stdexcept>

#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "platform/sdl/FontAnswerFile.h"
#include "platform/sdl/RasterCache.h"
#include "platform/sdl/RendererAnswerFile.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlSystem.h"

namespace marlo {

namespace {
void warn(const std::string& message) {
    if (platform::Context::hasCurrent()) {
        platform::Context::current().log().warn(message);
    } else {
        std::cerr << "[WARN] " << message << "\n";
    }
}
}  // namespace

std::unique_ptr<platform::Backend> BackendFactory::make(bool offscreen,
                                                        const std::filesystem::path& dataDir) {
    try {
        // Headless runs play nothing: opening (and closing) even the dummy audio device costs a
        // run most of its time, and the game records the sounds it starts itself.
        platform::SdlBackendOptions options{offscreen, !offscreen, {}, warn, {}, {}};
        if (!dataDir.empty()) {
            options.rendererAnswer = dataDir / platform::RendererAnswerFile::FILE_NAME;
            options.fontAnswer = dataDir / platform::FontAnswerFile::FILE_NAME;
            // A headless run draws only the screenshots it is asked for.
            if (!offscreen) options.rasterCache = dataDir / platform::RasterCache::FOLDER_NAME;
        }
        return std::make_unique<platform::SdlBackend>(std::move(options));
    } catch (const std::runtime_error& e) {
        // Headless runs still work without a display driver; they only lose screenshots.
        if (!offscreen) throw;
        warn(std::string("no offscreen renderer, screenshots are off: ") + e.what());
        return std::make_unique<platform::NullBackend>();
    }
}

void BackendFactory::installDevice(platform::Device& device) {
    platform::SdlBackend::installUrlOpener(device);
}

std::filesystem::path BackendFactory::defaultDataDir() {
    auto path = platform::SdlSystem::prefPath("Brell", "Marlo");
    if (!path.empty()) return path;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".marlo";
}

void BackendFactory::showError(const std::string& title, const std::string& message) {
    platform::SdlSystem::showError(title, message);
}

std::string BackendFactory::systemLanguage() {
    return platform::SdlSystem::preferredLanguage();
}

std::string BackendFactory::systemLocale() {
    return platform::SdlSystem::preferredLocale();
}

uint64_t BackendFactory::randomSeed() {
    return std::random_device{}();
}

}  // namespace marlo
