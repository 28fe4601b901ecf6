// Whole game frames drawn by the SDL renderer (SDL's offscreen video driver), with and without
// the main screen's overlay. The status view is rendered on every "onGrow" (twice a second);
// its texts are rasterised once per distinct text and drawn from the cache after that, so an
// overlay whose texts did not change costs only its drawing. The last two runs post "onGrow"
// on every frame, once with the same values and once with a new size every frame, to show the
// price of laying a text out again against that of drawing it from the cache.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/sdl/SdlBackend.h"
#include "scene/GameScene.h"
#include "screens/GrowUIManager.h"

namespace {

using namespace platform;

enum class Overlay { None, Normal, SameStatusEveryFrame, NewSizeEveryFrame };

class Run {
public:
    explicit Run(Overlay overlay) : overlay_(overlay) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        data_ = std::filesystem::temp_directory_path() / "marlo-bench-mainscreen";
        std::filesystem::remove_all(data_);
        SdlBackendOptions sdl;
        sdl.warn = [](const std::string&) {};
        backend_ = std::make_unique<SdlBackend>(sdl);
        ContextOptions o;
        o.backend = backend_.get();
        o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
        o.dataFolder = data_;
        o.echoLog = false;
        ctx_ = std::make_unique<Context>(o);
        ctx_->clock().setManual(DeviceClock::fromUnixSeconds(1767225600));
        ctx_->log().setKeepPending(false);
        marlo::GameScene::build(*ctx_);
        if (overlay_ == Overlay::None) {
            ctx_->scene().destroy(*ctx_->scene().find("GrowUIManager"));
            ctx_->scene().find("Canvas")->setActive(false);
        }
        // Every raster the overlay needs is made before the timing starts.
        for (int i = 0; i < 120; ++i)
            frame();
    }
    ~Run() {
        ctx_.reset();
        backend_.reset();
        std::filesystem::remove_all(data_);
    }

    void frame() {
        ctx_->runFrame(1.0f / 60);
        if (overlay_ == Overlay::SameStatusEveryFrame || overlay_ == Overlay::NewSizeEveryFrame) status();
        backend_->render(ctx_->buildDrawList());
    }

private:
    void status() {
        auto* ui = ctx_->scene().findOf<GrowUIManager>();
        auto* grow = ctx_->scene().findOf<GrowModel>();
        if (overlay_ == Overlay::NewSizeEveryFrame) grow->param.size += 0.001f;
        ui->onGrow({});
    }

    Overlay overlay_;
    std::filesystem::path data_;
    std::unique_ptr<SdlBackend> backend_;
    std::unique_ptr<Context> ctx_;
};

void frames(benchmark::State& state, Overlay overlay) {
    Run run(overlay);
    for (auto _ : state)
        run.frame();
}

void BM_DrawnFrameWithoutOverlay(benchmark::State& state) {
    frames(state, Overlay::None);
}
void BM_DrawnFrameWithOverlay(benchmark::State& state) {
    frames(state, Overlay::Normal);
}
void BM_DrawnFrameStatusEveryFrameSameTexts(benchmark::State& state) {
    frames(state, Overlay::SameStatusEveryFrame);
}
void BM_DrawnFrameStatusEveryFrameNewSize(benchmark::State& state) {
    frames(state, Overlay::NewSizeEveryFrame);
}
BENCHMARK(BM_DrawnFrameWithoutOverlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnFrameWithOverlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnFrameStatusEveryFrameSameTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnFrameStatusEveryFrameNewSize)->Unit(benchmark::kMicrosecond);

}  // namespace
