/*
 * Runs the whole game scene for tests and acts on it as a player would. The scene is built first,
 * then the owned items are written into its store, and only then do the first frames run, so the
 * game starts with the items in place. After that, buttons are pressed through their components
 * and touches are fed as screen points, with frames run after each input. The counter listens from
 * the build onwards, and a relaunch replaces it along with the scene.
 */
#include "layout/LayoutRun.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "catalog/MasterService.h"
#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "support/SeenTutorials.h"

namespace marlo::test {

// The names must be filled in by now; one added later is never observed. That is why _build() sets
// them in the callback given to add.
void NotificationCounter::awake() {
    for (platform::NotificationName name : names)
        observe(name, &NotificationCounter::hear);
}

LayoutRun::LayoutRun(const std::string& language) : t(language) {}

void LayoutRun::_build() {
    GameScene::build(t.ctx());
    counter = &t.ctx().scene().create("Counter").add<NotificationCounter>([](NotificationCounter& c) {
        c.names = {Notifications::FOCUS_LAYOUT_OBJECT, Notifications::FOCUS_MOUSE_UP,
                   Notifications::LAYOUT_ITEM,         Notifications::GET_GOODS,
                   Notifications::CHANGE_ITEM,         Notifications::ADD_ITEM};
    });
}

void LayoutRun::start(const std::vector<Owned>& items, int points) {
    _build();
    SaveWrapper::setInt(KeyDefine::POINT_KEY, points);
    // A player who has seen the first-time explanations: no tutorial dialog comes in between.
    for (const std::string& key : seenTutorials())
        SaveWrapper::setBool(key, true);
    for (const Owned& item : items) {
        auto type = static_cast<MasterService::TYPE>(
            MasterService::Instance()->getItemMaster(item.master_id)["type"].asInt());
        store().addItemData(item.master_id, type);
        // The id is that of the latest insert, so it has to be read before the next item is added.
        int id = store().getLastInsertId();
        // An item that is not placed stays owned only: its status, position and order are left as
        // addItemData made them.
        if (!item.placed) continue;
        store().setItemDataStatus(id, UserItemModel::STATUS::ACTIVE);
        store().setItemDataPosition(id, item.x, item.y);
        store().setItemDataSortingOrder(id, item.order);
    }
    t.frames(2);
}

// Nothing is seeded again, so what the game finds now is what was saved before. Fetch decorations
// and managers anew afterwards, as the scene has been rebuilt, and expect heard() to count from
// zero.
void LayoutRun::relaunch() {
    t.relaunch();
    _build();
    t.frames(2);
}

void LayoutRun::enterLayoutMode() {
    press("LayoutButton");
}

void LayoutRun::press(const std::string& nameOrPath) {
    // Only the first slash splits: "ItemRow_101/BuyButton" looks up "ItemRow_101" in the scene and
    // "BuyButton" below it. Without a slash the whole text is the object's name.
    auto slash = nameOrPath.find('/');
    platform::SceneObject* obj = t.ctx().scene().find(nameOrPath.substr(0, slash));
    if (obj && slash != std::string::npos) obj = obj->findChild(nameOrPath.substr(slash + 1));
    // A failed ASSERT leaves only this function. The failure is recorded, but the calling test
    // carries on with the button not pressed.
    ASSERT_NE(obj, nullptr) << nameOrPath;
    auto* button = obj->get<platform::Button>();
    ASSERT_NE(button, nullptr) << nameOrPath;
    ASSERT_TRUE(button->press()) << nameOrPath;
    t.frames(1);
}

void LayoutRun::tap(platform::Vector3 at) {
    platform::Vector2 screen = platform::Camera::main(t.ctx())->worldToScreenPoint(at);
    t.ctx().input().feedPointerDown(screen);
    // Press and release get a frame each, so the game sees the pointer held before it is let go.
    t.frames(1);
    t.ctx().input().feedPointerUp(screen);
    t.frames(1);
}

void LayoutRun::drag(platform::Vector3 from, platform::Vector3 to, int steps) {
    dragThrough({from, to}, steps);
}

// At least one point is needed, for the press and the release. Each leg is cut into equal parts
// with a frame for each: from x 0 to 5 in 10 steps the pointer moves by 0.5. Counting starts at 1
// because the pointer already stands at the leg's beginning, and the last step lands exactly on
// its end.
void LayoutRun::dragThrough(const std::vector<platform::Vector3>& points, int stepsPerLeg) {
    platform::Camera& camera = *platform::Camera::main(t.ctx());
    t.ctx().input().feedPointerDown(camera.worldToScreenPoint(points.front()));
    t.frames(1);
    for (size_t leg = 1; leg < points.size(); ++leg) {
        for (int i = 1; i <= stepsPerLeg; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(stepsPerLeg);
            platform::Vector3 at = points[leg - 1] + (points[leg] - points[leg - 1]) * f;
            t.ctx().input().feedPointerMove(camera.worldToScreenPoint(at));
            t.frames(1);
        }
    }
    t.ctx().input().feedPointerUp(camera.worldToScreenPoint(points.back()));
    t.frames(1);
}

nlohmann::json LayoutRun::state() {
    return t.ctx().dumpFields().build();
}

platform::SceneObject& LayoutRun::decoration(int id) {
    for (const LayoutManager::ObjectData& data : layout().objectList) {
        // An entry whose object is gone is passed over, so the caller gets a live object or an
        // exception.
        if (data.item.id == id && data.gameObject) return *data.gameObject;
    }
    throw std::runtime_error("no decoration built for item " + std::to_string(id));
}

// Like the three getters below, this searches the scene on each call and dereferences the result,
// so start() must have run first.
UserItemModel& LayoutRun::store() {
    return *t.ctx().scene().findOf<UserItemModel>();
}
LayoutManager& LayoutRun::layout() {
    return *t.ctx().scene().findOf<LayoutManager>();
}
LayoutUIManager& LayoutRun::ui() {
    return *t.ctx().scene().findOf<LayoutUIManager>();
}
ShopManager& LayoutRun::shop() {
    return *t.ctx().scene().findOf<ShopManager>();
}

}  // namespace marlo::test
