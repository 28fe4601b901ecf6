#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/sdl/SdlBackend.h"

namespace marlo::bench {

// A context on SDL's offscreen backend with the real fonts, in a data folder of its own that is
// removed again at the end; for benchmarks that measure what the window would draw.
class OffscreenSdlGame {
public:
    explicit OffscreenSdlGame(const std::string& name, const std::string& language = "");
    ~OffscreenSdlGame();

    platform::Context& ctx() { return *ctx_; }
    platform::SdlBackend& backend() { return *backend_; }

private:
    std::filesystem::path data_;
    std::unique_ptr<platform::SdlBackend> backend_;
    std::unique_ptr<platform::Context> ctx_;
};

}  // namespace marlo::bench
