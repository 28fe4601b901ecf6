/*
 * Turns the first single tap on a visitor into points. The gesture notification is filtered down
 * to this object, then the ticker line, the points, the analytics event and the emptied label
 * follow at once, while the full-screen ad is requested from a routine after a delay.
 */
#include "points/BonusAnimal.h"

#include <string>

#include "core/GestureType.h"
#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/render/TextMesh.h"
#include "points/PointModel.h"
#include "save/KeyDefine.h"
#include "services/ad/ADService.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

void BonusAnimal::start() {
    observe(Notifications::GESTURE, &BonusAnimal::onGesture);
}

void BonusAnimal::onGesture(const platform::Notification& n) {
    if (!_isMyTap(n) || is_tapped) return;
    // Set before paying, so later taps on the same visitor stop at the check above and it pays
    // once.
    is_tapped = true;
    bool rare = rank == BonusAnimalManager::RANK::RARE;
    _pay(rare ? RARE_POINT : NORMAL_POINT, rare ? "BONUS_ANIMAL_TAP02" : "BONUS_ANIMAL_TAP01");
    Brell::GoogleAnalyticsService::Instance().SendEvent(KeyDefine::BONUS_ANIMAL_TAP_COUNT, 1, "label");
    _clearLabel();
    // The visitor swims on meanwhile; it may leave the tank before the ad is asked for.
    startRoutine(_showFullscreen());
}

bool BonusAnimal::_isMyTap(const platform::Notification& n) const {
    // A notification without a type or an object does not match, since a missing object becomes
    // null and never equals this one.
    return n.get<GestureType>("type") == GestureType::SINGLE &&
           n.get<platform::SceneObject*>("gameObject").value_or(nullptr) == &object();
}

void BonusAnimal::_pay(int points, const char* message) {
    std::string text = StringManager::Instance().get(message, std::to_string(points));
    if (Pelk::TickerManager* ticker = tickerManager.get()) ticker->add(text);
    if (PointModel* wallet = pointModel.get()) {
        wallet->increasePoint(points);
    } else {
        context().log().error("PointModel is nothing");
    }
}

void BonusAnimal::_clearLabel() {
    // A visitor without the label child, or whose label has no text, is left as it is.
    platform::SceneObject* label = object().findChild(LABEL);
    if (auto* text = label ? label->get<platform::TextMesh>() : nullptr) text->text.clear();
}

platform::Routine BonusAnimal::_showFullscreen() {
    co_await platform::waitSeconds(FULLSCREEN_DELAY_SEC);
    BrellAD::ADService::Instance().showFullscreen(FULLSCREEN_PER);
}
