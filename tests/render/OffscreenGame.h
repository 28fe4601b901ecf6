#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/sdl/SdlBackend.h"
#include "scene/GameScene.h"

// The whole game scene on the desktop backend drawing offscreen, in a data folder of its own,
// built and not yet started. The backend's warnings are kept. `saved` runs before the scene is
// built, to store what an earlier run would have left.
class OffscreenGame {
public:
    explicit OffscreenGame(const std::string& language = "en", const std::function<void()>& saved = {}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        data_ = std::filesystem::temp_directory_path() / ("marlo_render_" + std::to_string(getpid()));
        platform::SdlBackendOptions backendOptions;
        backendOptions.offscreen = true;
        backendOptions.warn = [this](const std::string& message) { warnings.push_back(message); };
        backend = std::make_unique<platform::SdlBackend>(backendOptions);
        platform::ContextOptions o;
        o.backend = backend.get();
        o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
        o.dataFolder = data_;
        o.language = language;
        o.echoLog = false;
        ctx = std::make_unique<platform::Context>(o);
        if (saved) saved();
        marlo::GameScene::build(*ctx);
    }
    ~OffscreenGame() {
        ctx.reset();
        backend.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    OffscreenGame(const OffscreenGame&) = delete;
    OffscreenGame& operator=(const OffscreenGame&) = delete;

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            ctx->runFrame(1.0f / 60);
    }

    std::unique_ptr<platform::SdlBackend> backend;
    std::unique_ptr<platform::Context> ctx;
    std::vector<std::string> warnings;

private:
    std::filesystem::path data_;
};
