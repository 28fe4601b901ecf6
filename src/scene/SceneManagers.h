#pragma once

namespace platform {
class SceneObject;
}
namespace Pelk {
class TickerManager;
}
class DialogManager;
class GrowModel;
class PointModel;

namespace marlo {

// The game scene's managers as the build makes them, so that each part it makes next is handed
// the ones it works with instead of looking for them. A later one is handed to an earlier part
// once it is made, before the first start step.
struct SceneManagers {
    platform::SceneObject* animal = nullptr;
    platform::SceneObject* cleanCanvas = nullptr;
    GrowModel* grow = nullptr;
    PointModel* points = nullptr;
    Pelk::TickerManager* ticker = nullptr;
    DialogManager* dialogs = nullptr;
};

}  // namespace marlo
