/*
 * Brings a new chest when the gate is open and the last one is long enough ago. update adds up
 * frame times and calls _check at intervals; _check reads the saved date, and _createTreasure
 * places the chest, hands it the wallet and the dialogs, starts its fall and saves the new date.
 */
#include "points/TreasureManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "points/SurpriseGate.h"
#include "points/Treasure.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"

namespace {

// Lists the chests in the scene for the state dump, with the two flags that decide whether a tap
// counts.
nlohmann::json chestFields(const platform::Scene& scene) {
    nlohmann::json list = nlohmann::json::array();
    for (const Treasure* chest : scene.findAllOf<Treasure>()) {
        platform::Vector3 p = chest->transform().position();
        list.push_back({{"x", p.x}, {"y", p.y}, {"ground", chest->is_ground}, {"tapped", chest->has_taped}});
    }
    return list;
}

}  // namespace

void TreasureManager::awake() {
    context().dumpFields().add("chests",
                               {*this, [this](nlohmann::json& v) { v = chestFields(context().scene()); }});
}

void TreasureManager::update() {
    _time += context().time().deltaTime();
    // The count starts at zero, so the first check comes after a full interval. It restarts from
    // zero too: an excess, as in 30.4 seconds, is dropped.
    if (_time < CHECK_INTERVAL_SEC) return;
    _check();
    _time = 0;
}

void TreasureManager::_check() {
    if (SurpriseGate::isOpen() && _canTreasureTime()) _createTreasure();
}

bool TreasureManager::_canTreasureTime() const {
    std::optional<DateTime> last = SaveWrapper::getDate(KeyDefine::LAST_TREASURE_VIDEO_DATE);
    // With no saved date a chest is due at once.
    return !last || DateUtil::getPassedTime(*last) >= TREASURE_INTERVAL_SEC;
}

// An earlier chest may still be in the tank: this one comes anyway.
void TreasureManager::_createTreasure() {
    platform::SceneObject* chest = context().instantiate(treasureTemplate);
    // Leaves before the date is saved, so the next check tries again.
    if (!chest) return;
    chest->transform().setPosition(DROP_POSITION);
    if (auto* treasure = chest->get<Treasure>()) {
        treasure->pointModel = pointModel;
        treasure->dialogManager = dialogManager;
        treasure->drop();
    } else {
        context().log().error("no Treasure on " + treasureTemplate);
    }
    treasureInst = platform::Ref<platform::SceneObject>(chest);
    SaveWrapper::setDate(KeyDefine::LAST_TREASURE_VIDEO_DATE, DateUtil::getNow());
}
