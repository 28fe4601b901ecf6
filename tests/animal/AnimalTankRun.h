#pragma once
#include <string>
#include <vector>

#include "animal/AnimalController.h"
#include "care/FoodManager.h"
#include "growth/GrowModel.h"
#include "layout/LayoutManager.h"
#include "points/PointModel.h"
#include "support/TestContext.h"
#include "ui/TickerManager.h"

namespace marlo::test {

// The tank as the game scene holds it for feeding: growth, wallet, ticker on its canvas, the
// food manager with its template and (when asked) the animal with its controller.
class AnimalTankRun {
public:
    explicit AnimalTankRun(bool withAnimal = true);

    platform::Context& ctx() { return t.ctx(); }
    // Fullness as saved, so the half-second recomputation keeps it.
    void setFullness(float fullness);
    // Drops a piece and lets it start (value and tint drawn).
    platform::SceneObject& dropFood();
    // Posts a tap as the gesture manager does.
    void tap(platform::SceneObject* tapped, const platform::Vector3& point, bool single = true);
    // Runs frames until the state name changes or `limit` seconds pass; the new name.
    std::string runUntilStateChanges(double limit, float dt = 1.0f / 60);
    // Messages on the ticker once it has had time to show them.
    std::vector<std::string> tickerTexts();

    TestContext t;
    GrowModel* grow = nullptr;
    PointModel* points = nullptr;
    Pelk::TickerManager* ticker = nullptr;
    LayoutManager* layout = nullptr;
    FoodManager* food = nullptr;
    platform::SceneObject* animal = nullptr;
    AnimalController* controller = nullptr;
};

}  // namespace marlo::test
