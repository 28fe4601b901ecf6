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

#include "OffscreenSdlGame.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "scene/GameScene.h"
#include "screens/GrowUIManager.h"

namespace {

using namespace platform;

enum class Overlay { None, Normal, SameStatusEveryFrame, NewSizeEveryFrame };

class Run {
public:
    explicit Run(Overlay overlay) : overlay_(overlay), game_("marlo-bench-mainscreen") {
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
    marlo::bench::OffscreenSdlGame game_;
    Context* ctx_ = &game_.ctx();
    SdlBackend* backend_ = &game_.backend();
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
