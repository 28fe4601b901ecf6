/*
 * Runs the platform context for tests without a window, on a clock set by hand and a temporary
 * data folder. The constructor makes the folder, builds the context from options() and pins the
 * clock; the frame helpers then drive runFrame. relaunch() builds the context anew but keeps the
 * backend, the folder and the time.
 */
#include "support/TestContext.h"

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "platform/time/DeviceClock.h"

namespace marlo::test {

namespace fs = std::filesystem;

namespace {
fs::path freshDataDir() {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("marlo-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    return dir;
}
// 2026-01-01T00:00:00Z
constexpr int64_t TEST_EPOCH = platform::DeviceClock::UNIX_EPOCH_TICKS + 1767225600LL * 10'000'000;
}  // namespace

TestContext::TestContext(const std::string& language, bool keepRecords)
    : dataDir_(freshDataDir()), language_(language), keepRecords_(keepRecords) {
    ctx_ = std::make_unique<platform::Context>(options());
    ctx_->clock().setManual(TEST_EPOCH);
    ctx_->clock().setFixedOffset(0);
}

TestContext::~TestContext() {
    // The context ends while its folder still exists. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    ctx_.reset();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

platform::ContextOptions TestContext::options() const {
    platform::ContextOptions o;
    o.backend = const_cast<platform::NullBackend*>(&backend_);
    o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    o.dataFolder = dataDir_;
    o.language = language_;
    o.seed = 1;
    o.echoLog = false;
    o.keepRecords = keepRecords_;
    return o;
}

void TestContext::frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        ctx_->runFrame(dt);
}

void TestContext::seconds(double s, float dt) {
    // Rounds up to whole frames: 0.05 s at 1/60 gives 3. The 1e-9 stops a quotient a hair above a
    // whole number from costing an extra frame.
    frames(static_cast<int>(std::ceil(s / dt - 1e-9)), dt);
}

bool TestContext::framesUntil(const std::function<bool()>& done, double wallSeconds) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void TestContext::relaunch() {
    // Read before the reset, or the time would be lost with the old context.
    int64_t now = ctx_->clock().utcTicks();
    ctx_.reset();
    ctx_ = std::make_unique<platform::Context>(options());
    ctx_->clock().setManual(now);
    ctx_->clock().setFixedOffset(0);
}

}  // namespace marlo::test
