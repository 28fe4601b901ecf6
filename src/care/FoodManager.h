#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class GrowModel;
class PointModel;
namespace Pelk {
class TickerManager;
}

namespace platform {
class SceneObject;
}

// Drops food pieces from the top of the tank, knows which are still sinking, and turns an eaten
// piece into fullness (and a point for filling the animal up).
class FoodManager : public platform::Component {
public:
    enum class REMOVE_TYPE { EAT = 1, FALL = 2 };

    static constexpr const char* FOOD_TEMPLATE = "Prefabs/Food";
    static constexpr float DROP_X_MIN = -2.5f;
    static constexpr float DROP_X_MAX = 2.5f;
    static constexpr float DROP_Y = 5;
    static constexpr float FULL_FULLNESS = 99;
    static constexpr int FULL_POINT = 1;

    std::string foodTemplate = FOOD_TEMPLATE;
    platform::Ref<GrowModel> growModel;
    platform::Ref<PointModel> pointModel;
    platform::Ref<Pelk::TickerManager> tickerManager;
    // Pieces in the tank, in the order they were dropped.
    std::vector<platform::Ref<platform::SceneObject>> foodObjList;
    platform::Ref<platform::SceneObject> animal;
    platform::Ref<platform::SceneObject> mouse;
    platform::Vector3 mousePosition;

    void awake() override;
    void start() override;

    void postFood();
    // The piece nearest to the mouth, or none.
    platform::SceneObject* getNearFood();
    void removeFood(platform::SceneObject& foodObj, REMOVE_TYPE type);
    const std::vector<platform::Ref<platform::SceneObject>>& getFoodList() const { return foodObjList; }
    int getFoodCount() const { return static_cast<int>(foodObjList.size()); }
    bool isFoodExist() const { return getFoodCount() > 0; }

private:
    int _animalSortingOrder() const;
    void _feed(platform::SceneObject& foodObj);
    void _giveFullPoint();
};
