// The game saving as fast as it can, for the kill test to stop at random instants: growth
// recomputations after the clock jumped, meals, water cleaning, and purchase-like grouped writes
// (points down and an item added, or points up and the amount earned, each in one transaction).
//   marlo_save_soak DATA_DIR CYCLES
// Each run goes on from the moment the last one saved. Named .cc so the unit-test glob leaves it out.
#include <cstdlib>
#include <filesystem>

#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "points/PointModel.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "soak/SaveSoak.h"

namespace {

using marlo::test::SaveSoak;

// Before the water gets deadly; the moment of the cleaning is kept with it, for the check.
void cleanWhenDirty(GrowModel& grow) {
    if (grow.param.cleaness >= SaveSoak::CLEAN_BELOW) return;
    SaveWrapper::transaction([&] {
        grow.attachClaeness(100);
        SaveWrapper::setDate(SaveSoak::CLEANED_KEY, DateUtil::getNow());
    });
}

void purchaseOrEarn(PointModel& wallet) {
    if (wallet.canBuy(SaveSoak::PRICE)) {
        SaveWrapper::transaction([&] {
            std::vector<UserItem> items = SaveWrapper::getList(KeyDefine::USER_ITEM_DB);
            items.push_back({static_cast<int>(items.size()) + 1, SaveSoak::ITEM_MASTER_ID, 0, 0, 0, 1, 0});
            wallet.decreasePoint(SaveSoak::PRICE);
            SaveWrapper::setList(KeyDefine::USER_ITEM_DB, items);
        });
    } else {
        SaveWrapper::transaction([&] {
            wallet.increasePoint(SaveSoak::EARNING);
            SaveWrapper::attachInt(SaveSoak::EARNED_KEY, SaveSoak::EARNING);
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    platform::NullBackend backend;
    platform::ContextOptions o;
    o.backend = &backend;
    o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    o.dataFolder = argv[1];
    o.echoLog = false;
    platform::Context ctx(o);
    ctx.log().setKeepPending(false);
    ctx.clock().setFixedOffset(0);
    std::optional<DateTime> saved = SaveWrapper::getDate(KeyDefine::FULLNESS_MODIFIED_KEY);
    ctx.clock().setManual(saved ? saved->ticks : SaveSoak::START_TICKS);
    marlo::GameScene::build(ctx);
    ctx.runFrame(0);
    auto* grow = ctx.scene().findOf<GrowModel>();
    auto* wallet = ctx.scene().findOf<PointModel>();
    if (!grow || !wallet) return 3;
    for (int i = 0, cycles = std::atoi(argv[2]); i < cycles; ++i) {
        ctx.clock().advance(SaveSoak::JUMP_SECONDS);
        // A frame as long as the growth model's interval: it recomputes in it, so the meal right
        // after renews the shared moment without costing cleanness any decay.
        ctx.runFrame(grow->UPDATE_TIME);
        grow->attachFullness(5);
        cleanWhenDirty(*grow);
        purchaseOrEarn(*wallet);
    }
    return 0;
}
