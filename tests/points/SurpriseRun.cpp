/*
 * Boots the whole game scene and lets tests act on its visitors and chests. The constructor writes
 * the save flags before it builds the scene, runs one frame and then keeps pointers to the
 * managers and the wallet it finds there. Visitors and chests are looked up again on each call, as
 * they come and go. Taps go in as gesture notifications, and their effects are read back from the
 * ticker and the analytics reports.
 */
#include "points/SurpriseRun.h"

#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "support/TutorialsShown.h"
#include "ui/TickerManager.h"

namespace marlo::test {

SurpriseRun::SurpriseRun(bool firstGoods) {
    t.backend().setScreenSize({640, 1136});
    // No tutorial dialog covers the chests' offers; the first bought decoration is its own flag.
    markTutorialsShown();
    SaveWrapper::setBool(KeyDefine::TUTO_FIRST_GET_GOODS, firstGoods);
    GameScene::build(ctx());
    t.frames(1);
    platform::Scene& scene = ctx().scene();
    visitorManager = scene.findOf<BonusAnimalManager>();
    treasureManager = scene.findOf<TreasureManager>();
    points = scene.findOf<PointModel>();
    // Called for its side effect: reports from the start-up are taken and dropped.
    tapEvents();
}

BonusAnimal* SurpriseRun::launch() {
    size_t before = visitors().size();
    visitorManager->OnTimerFinished();
    std::vector<BonusAnimal*> now = visitors();
    // An unchanged count means no visitor was made, so callers must be ready for null.
    if (now.size() == before) return nullptr;
    BonusAnimal* made = now.back();
    // A frame of zero length gives the new visitor its start without moving game time on.
    t.frames(1, 0);
    return made;
}

std::vector<BonusAnimal*> SurpriseRun::visitors() {
    return ctx().scene().findAllOf<BonusAnimal>();
}

std::vector<Treasure*> SurpriseRun::chests() {
    return ctx().scene().findAllOf<Treasure>();
}

void SurpriseRun::tap(platform::SceneObject* tapped, GestureType type) {
    // A null object stands for a tap that hits nothing and is posted with the zero position.
    platform::Vector3 at = tapped ? tapped->transform().position() : platform::Vector3::zero();
    platform::NotificationData data{{"gameObject", tapped}, {"vector3", at}, {"type", type}};
    platform::NotificationCenter::defaultCenter().postNotification(nullptr, Notifications::GESTURE, data);
}

std::vector<std::string> SurpriseRun::tickerTexts() {
    // This moves the whole game on by a second, not just the ticker.
    t.seconds(1);
    std::vector<std::string> out;
    for (const auto& strip : ctx().scene().findOf<Pelk::TickerManager>()->strips())
        out.push_back(strip.text);
    return out;
}

std::vector<std::string> SurpriseRun::tapEvents() {
    std::vector<std::string> out;
    // Takes all the reports, so events of other kinds are lost to later readers too.
    for (const auto& e : Brell::GoogleAnalyticsService::Instance().takeReported())
        if (e.event == KeyDefine::BONUS_ANIMAL_TAP_COUNT)
            out.push_back(e.event + " " + std::to_string(e.value) + " " + e.label);
    return out;
}

}  // namespace marlo::test
