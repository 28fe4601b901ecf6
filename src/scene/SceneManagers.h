#pragma once

namespace platform {
class SceneObject;
}
namespace Pelk {
class TickerManager;
}
class DialogManager;
class GrowModel;
class GrowUIManager;
class LayoutManager;
class PointModel;
class UserItemModel;

namespace marlo {

// The game scene's managers as the build makes them, so that each part it makes next is handed
// the ones it works with instead of looking for them. A later one is handed to an earlier part
// once it is made, before the first start step.
struct SceneManagers {
    platform::SceneObject* animal = nullptr;
    // The main screen's canvas and the layout's and the shop's.
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* cleanCanvas = nullptr;
    platform::SceneObject* sortCanvas = nullptr;
    platform::SceneObject* menuCanvas = nullptr;
    platform::SceneObject* itemCanvas = nullptr;
    UserItemModel* items = nullptr;
    GrowModel* grow = nullptr;
    PointModel* points = nullptr;
    LayoutManager* layout = nullptr;
    Pelk::TickerManager* ticker = nullptr;
    GrowUIManager* mainScreen = nullptr;
    DialogManager* dialogs = nullptr;
};

}  // namespace marlo
