/*
 * Runs one chest from its fall to its removal. The end of the fall sets is_ground, and from then
 * on a tap brings up a question; OK leads to a video, and a watched video to _open, which pays
 * after a short delay. A refused offer removes the chest at once, a paid one after the result
 * dialog is answered. has_taped holds off further taps while an offer or video is pending, and
 * _opened keeps the payment to one.
 */
#include "points/Treasure.h"

#include "core/GameUtil.h"
#include "core/GestureType.h"
#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tween.h"
#include "points/PointModel.h"
#include "points/RewardVideo.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

using platform::SceneObject;

void Treasure::awake() {
    _animator = platform::Ref<platform::Animator>(object().get<platform::Animator>());
    observe(Notifications::GESTURE, &Treasure::onGesture);
}

void Treasure::drop() {
    platform::Tween::moveY(transform(), GROUND_Y, DROP_SEC)
        .setEase(platform::Ease::Linear)
        .onComplete({*this, [this] { is_ground = true; }});
}

void Treasure::onGesture(const platform::Notification& n) {
    if (!is_ground || has_taped) return;
    // The gesture names the object that was hit, which may be another chest or nothing at all,
    // hence the comparison with this object below.
    SceneObject* tapped = n.get<SceneObject*>("gameObject").value_or(nullptr);
    context().log().info(tapped ? "tapped " + tapped->name() : "tapped nothing");
    // A double tap opens it as well as a single one.
    if (tapped == &object()) _tap();
}

void Treasure::_tap() {
    // Set before the question is queued, so that a second tap cannot queue another one.
    has_taped = true;
    if (!dialogManager) {
        context().log().error("DialogManager is nothing");
        return;
    }
    StringManager& strings = StringManager::Instance();
    dialogManager->add(DialogManager::question(
        strings.get("TREASURE_DIALOG_TITLE"), strings.get("TREASURE_DIALOG_MESSAGE"),
        {*this, [this](const std::string& button) { _onOffer(button); }}, {OK, CANCEL}));
}

void Treasure::_onOffer(const std::string& button) {
    // Answers are told apart by the button's text; anything other than OK removes the chest.
    if (button == OK) {
        _movie();
    } else {
        _destroy();
    }
}

void Treasure::_movie() {
    RewardVideo::play({*this, [this](bool watched) { _onMovie(watched); }});
}

void Treasure::_onMovie(bool watched) {
    if (watched) {
        _open();
        return;
    }
    // No video, or one left early: the chest stays closed on the floor and may be tapped again.
    has_taped = false;
}

void Treasure::_open() {
    // A chest pays once, whatever answers come back.
    if (_opened) return;
    _opened = true;
    if (platform::Animator* animator = _animator.get()) animator->setTrigger(OPEN_TRIGGER);
    // The shift is relative, so it must happen once only, which the _opened check ensures. A chest
    // resting at y = -2 moves to -1.85.
    transform().setPosition(transform().position() + OPEN_SHIFT);
    // The wait outlives any caller; the chest may be gone by then.
    GameUtil::wait(RESULT_DELAY_SEC, [chest = platform::Ref<Treasure>(this)] {
        if (Treasure* alive = chest.get()) alive->_treasureResult();
    });
}

void Treasure::_treasureResult() {
    int points = context().random().rangeInt(POINT_MIN, POINT_MAX);
    if (PointModel* wallet = pointModel.get()) wallet->increasePoint(points);
    // With no dialog there is no answer to wait for, so the chest goes at once.
    if (!dialogManager) {
        _destroy();
        return;
    }
    dialogManager->tell(std::nullopt,
                        StringManager::Instance().get("TREASURE_OPEN_MESSAGE", std::to_string(points)),
                        {*this, [this](const std::string&) { _destroy(); }});
}

void Treasure::_destroy() {
    context().scene().destroy(object());
}
