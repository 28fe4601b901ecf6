#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"

namespace marlo::bench {

// The whole game scene booted on the null backend in a data folder of its own, with an optional
// config.json there, ready for frames of 1/60 s. beforeStart, if given, runs once the scene is
// built and before its first frame (to own and place items, say).
class BenchGame {
public:
    using Setup = std::function<void(platform::Context&)>;

    explicit BenchGame(const std::string& name, const std::string& configJson = "",
                       const Setup& beforeStart = {});
    ~BenchGame();

    platform::Context& ctx() { return *ctx_; }
    void frame() { ctx_->runFrame(1.0f / 60); }
    // Drops pieces one after another as a player feeding does, so they spread along their whole
    // fall, until about this many are in the water.
    void dropFoodSpread(int pieces);
    // Drops pieces until this many are in the water (the new ones at the top).
    void topUpFood(int pieces);
    // A setup that places a background and `decorations` decorations in one saved group,
    // `wobbling` of them anemones, the rest rocks without an idle animation.
    static Setup furnished(int decorations, int wobbling);

private:
    std::filesystem::path data_;
    platform::NullBackend backend_;
    std::unique_ptr<platform::Context> ctx_;
};

}  // namespace marlo::bench
