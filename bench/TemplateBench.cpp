// Instantiating a template is a whole copy of its prototype: the dialog window (a dozen objects
// with their widgets) made and freed once per iteration.
#include <benchmark/benchmark.h>

#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "scene/DialogViewTemplate.h"
#include "ui/DialogManager.h"

namespace {

using namespace platform;

void BM_InstantiateDialogWindow(benchmark::State& state) {
    NullBackend backend;
    ContextOptions o;
    o.backend = &backend;
    o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    o.echoLog = false;
    Context ctx(o);
    ctx.log().setKeepPending(false);
    marlo::DialogViewTemplate::registerIn(ctx.templates());
    for (auto _ : state) {
        SceneObject* window = ctx.instantiate(DialogManager::TEMPLATE_PATH);
        benchmark::DoNotOptimize(window);
        ctx.scene().destroy(*window);
        ctx.scene().flushDestroyed();
    }
}
BENCHMARK(BM_InstantiateDialogWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
