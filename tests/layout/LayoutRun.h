#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/UserItemModel.h"
#include "layout/LayoutManager.h"
#include "layout/LayoutUIManager.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "shop/ShopManager.h"
#include "support/TestContext.h"

namespace marlo::test {

// Counts the notifications of the names it is given, as they are posted.
class NotificationCounter : public platform::Component {
public:
    std::vector<platform::NotificationName> names;
    std::map<std::string, int> count;

    void awake() override;
    void hear(const platform::Notification& n) { ++count[n.name]; }
};

// The whole game scene on the null backend, with helpers to own and place items before it starts,
// enter the layout mode, press buttons and touch the tank.
class LayoutRun {
public:
    struct Owned {
        int master_id;
        bool placed = true;
        float x = 0, y = 0;
        int order = 0;
    };

    explicit LayoutRun(const std::string& language = "en");

    // Builds the scene with these items owned, this balance, and runs its first frames.
    void start(const std::vector<Owned>& items = {}, int points = 10);
    // Ends the run as a kill would and starts the game again on the same data.
    void relaunch();
    // The main screen's layout button.
    void enterLayoutMode();

    // Presses the active button at this name or path below a named object ("ItemRow_101/BuyButton").
    void press(const std::string& nameOrPath);
    // A press and release at a world point, one frame each.
    void tap(platform::Vector3 at);
    // Down at from, moved in steps to to, released there.
    void drag(platform::Vector3 from, platform::Vector3 to, int steps = 10);
    // Down at the first point, moved through the others in steps, released at the last.
    void dragThrough(const std::vector<platform::Vector3>& points, int stepsPerLeg = 10);
    void frames(int n) { t.frames(n); }

    // One field of the state dump. Fields that report what happened since the last dump
    // ("sounds", "analytics") are emptied by every call: read them from one state() instead.
    nlohmann::json dump(const std::string& field) { return state()[field]; }
    nlohmann::json state();
    int heard(const std::string& name) { return counter->count[name]; }
    // The built decoration of an item record, shown or put away.
    platform::SceneObject& decoration(int id);

    UserItemModel& store();
    LayoutManager& layout();
    LayoutUIManager& ui();
    ShopManager& shop();

    TestContext t;
    NotificationCounter* counter = nullptr;

private:
    void _build();
};

}  // namespace marlo::test
