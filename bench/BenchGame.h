#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"

namespace marlo::bench {

// The whole game scene booted on the null backend in a data folder of its own, with an optional
// config.json there, ready for frames of 1/60 s.
class BenchGame {
public:
    explicit BenchGame(const std::string& name, const std::string& configJson = "");
    ~BenchGame();

    platform::Context& ctx() { return *ctx_; }
    void frame() { ctx_->runFrame(1.0f / 60); }

private:
    std::filesystem::path data_;
    platform::NullBackend backend_;
    std::unique_ptr<platform::Context> ctx_;
};

}  // namespace marlo::bench
