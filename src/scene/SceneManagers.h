#pragma once

namespace platform {
class SceneObject;
}
namespace Pelk {
class TickerManager;
}  // namespace Pelk
class AnimalController;
class DialogManager;
class FoodManager;
class GameService;
class GrowModel;
class GrowUIManager;
class LayoutManager;
class PointModel;
class RewardManager;
class SettingModel;
class TreasureManager;
class UserItemModel;
class WaterManager;
namespace Pelk {
class SupplyService;
}

namespace marlo {

// The game scene's managers as the build makes them, so that each part it makes next is handed
// the ones it works with instead of looking for them. A later one is handed to an earlier part
// once it is made, before the first start step.
struct SceneManagers {
    platform::SceneObject* animal = nullptr;
    AnimalController* animalController = nullptr;
    // The main screen's canvas, the tickers', the cleaning's and the layout's and the shop's.
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* tickerCanvas = nullptr;
    platform::SceneObject* cleanCanvas = nullptr;
    platform::SceneObject* sortCanvas = nullptr;
    platform::SceneObject* menuCanvas = nullptr;
    platform::SceneObject* itemCanvas = nullptr;
    UserItemModel* items = nullptr;
    GrowModel* grow = nullptr;
    PointModel* points = nullptr;
    Pelk::SupplyService* supply = nullptr;
    LayoutManager* layout = nullptr;
    FoodManager* food = nullptr;
    Pelk::TickerManager* ticker = nullptr;
    WaterManager* water = nullptr;
    RewardManager* rewards = nullptr;
    SettingModel* settings = nullptr;
    GrowUIManager* mainScreen = nullptr;
    TreasureManager* chests = nullptr;
    GameService* game = nullptr;
    DialogManager* dialogs = nullptr;
};

}  // namespace marlo
