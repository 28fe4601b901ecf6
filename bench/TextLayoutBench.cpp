// Every dialog text of the game laid out as the dialog sets it (wrapped by the Unicode rules,
// balanced, fitted), in both languages, with the real fonts. "Fresh" lays each out again every
// time; "Kept" goes through the label, which keeps its last setting, as a frame that draws an
// unchanged dialog does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "OffscreenSdlGame.h"
#include "platform/core/Context.h"
#include "platform/text/TextFitter.h"
#include "platform/ui/Text.h"
#include "support/DialogTexts.h"
#include "ui/StringManager.h"

namespace {

using namespace platform;

// The dialog's message at 540 x 960: 440 reference units wide, 28 high.
constexpr float SCALE = 960.0f / 1136;
constexpr float WIDTH = 440 * SCALE;
constexpr float FONT = 28 * SCALE;

class Run {
public:
    explicit Run(const char* language) : game_("marlo-bench-text", language) {
        for (const char* key : marlo::test::DIALOG_TEXTS) {
            Text& label = ctx_->scene().create(key).add<Text>();
            label.text = StringManager::Instance().get(key, std::string("Momo"));
            label.fontSize = FONT;
            label.balance = true;
            labels_.push_back(&label);
        }
    }

    const std::vector<Text*>& labels() const { return labels_; }
    Backend& backend() { return *backend_; }
    Context& ctx() { return *ctx_; }

private:
    marlo::bench::OffscreenSdlGame game_;
    Context* ctx_ = &game_.ctx();
    SdlBackend* backend_ = &game_.backend();
    std::vector<Text*> labels_;
};

void BM_DialogTextsFresh(benchmark::State& state, const char* language) {
    Run run(language);
    TextFitter fitter;
    Backend& backend = run.backend();
    TextFitter::Metrics metrics{
        [&](std::string_view line, float size) { return backend.textWidth(std::string(line), size, false); },
        [&](const std::vector<std::string>& lines, float size) {
            std::string joined;
            for (const std::string& line : lines)
                joined += (joined.empty() ? "" : "\n") + line;
            return backend.measureText(joined, size, false).y;
        }};
    for (auto _ : state) {
        for (Text* label : run.labels()) {
            TextFitter::Request request{label->text, WIDTH, 1e6f, FONT, 0.7f, true, true};
            benchmark::DoNotOptimize(fitter.fit(request, metrics));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(run.labels().size()));
}

void BM_DialogTextsKept(benchmark::State& state, const char* language) {
    Run run(language);
    for (auto _ : state) {
        for (Text* label : run.labels())
            benchmark::DoNotOptimize(label->fitted(WIDTH, 1e6f, FONT));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(run.labels().size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_DialogTextsFresh, ja, "ja")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DialogTextsFresh, en, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DialogTextsKept, ja, "ja")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DialogTextsKept, en, "en")->Unit(benchmark::kMicrosecond);
