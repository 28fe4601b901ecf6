// Moving placed items in a store of 1,000 owned items: each change saved on its own (the whole
// list encoded and committed per change) against 100 changes saved as one group, on the
// preference list and on the item database.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "catalog/UserItemModel.h"
#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "scene/LayoutDBTemplate.h"

namespace fs = std::filesystem;

namespace {

constexpr int ITEMS = 1000;
constexpr int GROUP = 100;

// What the shop's rows do with each change: hear it.
struct Listener : platform::Component {
    void awake() override { observe(Notifications::CHANGE_ITEM, &Listener::onChangeItem); }
    // Counts the payload as used, so the compiler cannot drop the read.
    void onChangeItem(const platform::Notification& n) { benchmark::DoNotOptimize(n.data); }
};

class StoreRun {
public:
    explicit StoreRun(bool usePrefs) {
        std::random_device rd;
        // Two random numbers in the name keep runs at the same time out of each other's folder.
        dir_ =
            fs::temp_directory_path() / ("marlo-bench-items-" + std::to_string(rd()) + std::to_string(rd()));
        platform::ContextOptions o;
        o.backend = &backend_;
        o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
        o.dataFolder = dir_;
        o.echoLog = false;
        ctx_ = std::make_unique<platform::Context>(o);
        marlo::LayoutDBTemplate::registerIn(ctx_->templates());
        // usePrefs chooses what the run measures: the preference list when true, the item database
        // when false.
        store = &ctx_->scene().create("UserItemModel").add<UserItemModel>([&](UserItemModel& m) {
            m.usePrefs = usePrefs;
        });
        ctx_->scene().create("listener").add<Listener>();
        // Filling as one group spares the setup a save for each of the 1,000 items.
        store->group([this] {
            // Master ids cycle through 101 to 130, so i = 30 adds 101 again and each master item
            // is owned many times over.
            for (int i = 0; i < ITEMS; ++i)
                store->addItemData(101 + i % 30, MasterService::TYPE::DECORATION);
        });
    }
    ~StoreRun() {
        // The context is closed before its folder is removed. The error_code overload then keeps a
        // failed removal from throwing out of the destructor.
        ctx_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The next item's next position: every change writes a new value.
    void move() {
        // Runs through 1 to ITEMS and wraps: 0 gives 1, 999 gives 1000, and 1000 gives 1 again.
        // This counts on the fresh store numbering its items from 1.
        next_ = next_ % ITEMS + 1;
        // Keeps growing across rounds, so item 1 gets about 0.001 at first and about 1.001 when
        // its turn comes again.
        step_ += 0.001f;
        store->setItemDataPosition(next_, step_, -step_);
    }

    // Points at a component in the context's scene, so it must not be used once the context is
    // gone.
    UserItemModel* store = nullptr;

private:
    platform::NullBackend backend_;
    fs::path dir_;
    std::unique_ptr<platform::Context> ctx_;
    int next_ = 0;
    float step_ = 0;
};

void eachChangeSaved(benchmark::State& state, bool usePrefs) {
    StoreRun run(usePrefs);
    for (auto _ : state)
        run.move();
    state.SetItemsProcessed(state.iterations());
}

void changesGrouped(benchmark::State& state, bool usePrefs) {
    StoreRun run(usePrefs);
    for (auto _ : state)
        run.store->group([&] {
            for (int i = 0; i < GROUP; ++i)
                run.move();
        });
    // One iteration makes GROUP changes, so 10 iterations count as 1,000 items. That makes items
    // per second comparable with the ungrouped runs, while the time per iteration covers the whole
    // group.
    state.SetItemsProcessed(state.iterations() * GROUP);
}

void BM_SetItemDataPosition_Prefs_WholeListPerChange(benchmark::State& state) {
    eachChangeSaved(state, true);
}
void BM_SetItemDataPosition_Prefs_Grouped100(benchmark::State& state) {
    changesGrouped(state, true);
}
void BM_SetItemDataPosition_Database_CommitPerChange(benchmark::State& state) {
    eachChangeSaved(state, false);
}
void BM_SetItemDataPosition_Database_Grouped100(benchmark::State& state) {
    changesGrouped(state, false);
}

}  // namespace

BENCHMARK(BM_SetItemDataPosition_Prefs_WholeListPerChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetItemDataPosition_Prefs_Grouped100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetItemDataPosition_Database_CommitPerChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetItemDataPosition_Database_Grouped100)->Unit(benchmark::kMicrosecond);
