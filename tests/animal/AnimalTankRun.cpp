/*
 * Builds a small tank scene by hand and drives it frame by frame. The constructor creates the
 * canvas, the managers and, on request, the animal, and wires them with raw pointers that the
 * other methods use. Some of those methods step time themselves, so the order of calls shapes the
 * result.
 */
#include "animal/AnimalTankRun.h"

#include "animal/GestureManager.h"
#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/ui/Canvas.h"
#include "scene/FoodTemplate.h"
#include "scene/TankObjects.h"
#include "scene/TickerStripTemplate.h"

namespace marlo::test {

AnimalTankRun::AnimalTankRun(bool withAnimal) {
    t.backend().setScreenSize({640, 1136});
    platform::Context& c = ctx();
    platform::Scene& scene = c.scene();
    TickerStripTemplate::registerIn(c.templates());
    FoodTemplate::registerIn(c.templates());
    platform::SceneObject& canvases = scene.create("Canvases");
    platform::SceneObject& tickerCanvas = scene.create("DialogCanvas", &canvases);
    tickerCanvas.add<platform::Canvas>();
    ticker = &scene.create("TickerManager").add<Pelk::TickerManager>([&](Pelk::TickerManager& m) {
        m.canvas = &tickerCanvas;
    });
    grow = &scene.create("GrowModel").add<GrowModel>();
    points = &scene.create("PointModel").add<PointModel>();
    layout = &scene.create("LayoutManager").add<LayoutManager>();
    food = &scene.create("FoodManager").add<FoodManager>([this](FoodManager& f) {
        f.growModel = grow;
        f.pointModel = points;
        f.tickerManager = ticker;
    });
    if (withAnimal) {
        animal = &TankObjects::animal(c);
        controller = &animal->add<AnimalController>([this](AnimalController& a) {
            a.growModel = grow;
            a.foodManager = food;
            a.layoutManager = layout;
        });
        // Set here because the food manager is built before the animal. Without an animal,
        // controller stays null too, and runUntilStateChanges() must not be called.
        food->animal = animal;
    }
    // The scene starts, in a frame that takes no time.
    t.frames(1, 0);
}

void AnimalTankRun::setFullness(float fullness) {
    // The model takes a difference: going from 40 to 100 attaches 60.
    grow->attachFullness(fullness - grow->param.fullness);
}

platform::SceneObject& AnimalTankRun::dropFood() {
    food->postFood();
    platform::SceneObject& piece = *food->getFoodList().back();
    t.frames(1, 0);
    return piece;
}

// Posting the gesture directly bypasses hit testing and the wait for a second tap.
void AnimalTankRun::tap(platform::SceneObject* tapped, const platform::Vector3& point, bool single) {
    GestureManager::TYPE type = single ? GestureManager::TYPE::SINGLE : GestureManager::TYPE::DOUBLE;
    platform::NotificationData data{{"gameObject", tapped}, {"vector3", point}, {"type", type}};
    platform::NotificationCenter::defaultCenter().postNotification(nullptr, Notifications::GESTURE, data);
}

std::string AnimalTankRun::runUntilStateChanges(double limit, float dt) {
    std::string before = controller->stateName();
    // The limit is tested before each frame and can be overrun: limit 1 with dt 0.3 runs four
    // frames, 1.2 seconds. On a timeout the old name comes back.
    for (double passed = 0; passed < limit && controller->stateName() == before; passed += dt)
        t.frames(1, dt);
    return controller->stateName();
}

std::vector<std::string> AnimalTankRun::tickerTexts() {
    // Reading the ticker also moves the whole run on by a second.
    t.seconds(1);
    std::vector<std::string> out;
    for (const auto& strip : ticker->strips())
        out.push_back(strip.text);
    return out;
}

}  // namespace marlo::test
