#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"

namespace marlo::test {

// A run on the null backend with a fixed seed, a fixed clock and a data folder of its own.
class TestContext {
public:
    // keepRecords off: a run nobody reads the driver's records of, as in the window.
    explicit TestContext(const std::string& language = "en", bool keepRecords = true);
    ~TestContext();

    platform::Context& ctx() { return *ctx_; }
    platform::NullBackend& backend() { return backend_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void frames(int n, float dt = 1.0f / 60);
    void seconds(double s, float dt = 1.0f / 60);
    // Frames, a millisecond of real time apart, until done() holds (true) or wallSeconds of real
    // time pass (false): for results that come from another thread or process.
    bool framesUntil(const std::function<bool()>& done, double wallSeconds = 10);
    // Ends this run and starts a fresh one on the same data folder.
    void relaunch();

private:
    platform::ContextOptions options() const;

    platform::NullBackend backend_;
    std::filesystem::path dataDir_;
    std::string language_;
    bool keepRecords_;
    std::unique_ptr<platform::Context> ctx_;
};

}  // namespace marlo::test
