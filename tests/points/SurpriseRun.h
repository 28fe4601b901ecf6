#pragma once
#include <string>
#include <vector>

#include "core/GestureType.h"
#include "points/BonusAnimal.h"
#include "points/BonusAnimalManager.h"
#include "points/PointModel.h"
#include "points/Treasure.h"
#include "points/TreasureManager.h"
#include "support/TestContext.h"

namespace marlo::test {

// The whole game scene, booted, for the tank's visitors and chests.
class SurpriseRun {
public:
    // firstGoods: the player has already bought a decoration.
    explicit SurpriseRun(bool firstGoods = true);

    platform::Context& ctx() { return t.ctx(); }
    // Sends the next visitor at once, as the end of a wait does; the new one, started.
    BonusAnimal* launch();
    std::vector<BonusAnimal*> visitors();
    std::vector<Treasure*> chests();
    // Posts a tap on an object as the gesture manager does.
    void tap(platform::SceneObject* tapped, GestureType type = GestureType::SINGLE);
    // Messages on the ticker once it has had time to show them.
    std::vector<std::string> tickerTexts();
    // Visitor taps reported to analytics since the last call, as "event value label".
    std::vector<std::string> tapEvents();

    TestContext t;
    BonusAnimalManager* visitorManager = nullptr;
    TreasureManager* treasureManager = nullptr;
    PointModel* points = nullptr;
};

}  // namespace marlo::test
