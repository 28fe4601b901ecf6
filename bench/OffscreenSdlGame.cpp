/*
 * Sets up a context over an SDL backend that needs neither display nor sound device, and tears
 * both down in reverse order.
 */
#include "OffscreenSdlGame.h"

#include <cstdlib>

namespace marlo::bench {

OffscreenSdlGame::OffscreenSdlGame(const std::string& name, const std::string& language) {
    // Set before the backend is created, since SDL reads its driver choice when it initialises;
    // the 1 replaces any value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    data_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(data_);
    platform::SdlBackendOptions sdl;
    sdl.warn = [](const std::string&) {};
    backend_ = std::make_unique<platform::SdlBackend>(sdl);
    platform::ContextOptions o;
    o.backend = backend_.get();
    o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    o.dataFolder = data_;
    if (!language.empty()) o.language = language;
    o.echoLog = false;
    ctx_ = std::make_unique<platform::Context>(o);
}

OffscreenSdlGame::~OffscreenSdlGame() {
    // The context holds a raw pointer to the backend, so it goes first.
    ctx_.reset();
    backend_.reset();
    std::filesystem::remove_all(data_);
}

}  // namespace marlo::bench
