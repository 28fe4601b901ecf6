/*
 * Boots the game scene on a null backend and brings it to a chosen load for benchmarks. The
 * constructor prepares the folder before the context opens it, and builds the scene before the
 * setup callback looks up its components. The food helpers drive that scene afterwards, while
 * furnished() only returns a callback for the constructor to run.
 */
#include "BenchGame.h"

#include <algorithm>
#include <fstream>

#include "care/Food.h"
#include "care/FoodManager.h"
#include "catalog/UserItemModel.h"
#include "scene/GameScene.h"

namespace marlo::bench {

BenchGame::BenchGame(const std::string& name, const std::string& configJson, const Setup& beforeStart)
    : data_(std::filesystem::temp_directory_path() / ("marlo-bench-" + name)) {
    // The folder depends on the name alone, so two live games with one name would delete each
    // other's data.
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    if (!configJson.empty()) std::ofstream(data_ / "config.json") << configJson;
    platform::ContextOptions o;
    o.backend = &backend_;
    o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
    o.dataFolder = data_;
    o.echoLog = false;
    ctx_ = std::make_unique<platform::Context>(o);
    ctx_->clock().setManual(platform::DeviceClock::fromUnixSeconds(1767225600));
    ctx_->log().setKeepPending(false);
    GameScene::build(*ctx_);
    if (beforeStart) beforeStart(*ctx_);
    frame();
}

void BenchGame::dropFoodSpread(int pieces) {
    auto* food = ctx_->scene().findOf<FoodManager>();
    float fall = (FoodManager::DROP_Y - Food::FLOOR_Y) / Food::SPEED;
    // Frames between drops: a 5 s fall and 100 pieces give 300 / 100 = 3. With 1000 pieces 0.3
    // truncates to 0 and is raised to 1. The inner max keeps zero pieces from dividing by zero.
    int between = std::max(1, static_cast<int>(fall * 60 / static_cast<float>(std::max(pieces, 1))));
    for (int i = 0; i < pieces; ++i) {
        food->postFood();
        for (int f = 0; f < between; ++f)
            frame();
    }
    topUpFood(pieces);
}

void BenchGame::topUpFood(int pieces) {
    auto* food = ctx_->scene().findOf<FoodManager>();
    while (food->getFoodCount() < pieces)
        food->postFood();
}

namespace {

constexpr int BACKGROUND = 401;
constexpr int STILL_ROCK = 111;
constexpr int ANEMONE = 106;

void place(UserItemModel& items, int master_id, MasterService::TYPE type, int order) {
    items.addItemData(master_id, type);
    int id = items.getLastInsertId();
    items.setItemDataStatus(id, UserItemModel::STATUS::ACTIVE);
    // Seven columns, x from -3 to 3: order 8 gives 8 % 7 - 3 = -2.
    items.setItemDataPosition(id, static_cast<float>(order % 7) - 3, -3);
    items.setItemDataSortingOrder(id, order);
}

}  // namespace

BenchGame::Setup BenchGame::furnished(int decorations, int wobbling) {
    return [=](platform::Context& ctx) {
        UserItemModel& items = *ctx.scene().findOf<UserItemModel>();
        items.group([&] {
            place(items, BACKGROUND, MasterService::TYPE::BACKGROUND, 0);
            for (int i = 0; i < decorations; ++i)
                place(items, i < wobbling ? ANEMONE : STILL_ROCK, MasterService::TYPE::DECORATION, i + 1);
        });
    };
}

BenchGame::~BenchGame() {
    // The context closes before its data folder is deleted.
    ctx_.reset();
    std::filesystem::remove_all(data_);
}

}  // namespace marlo::bench
