/*
 * Runs one strip from entry to removal. join() gives it a row, _show() slides it in, update()
 * counts its time and _destroy() slides it out. The state is the gate between these moves: slide()
 * and _destroy() act only in SHOWING, which is set when the previous move completes. A leaving
 * strip reports itself through the manager's delete_count, from which the others learn how far to
 * move up.
 */
#include "ui/Ticker.h"

#include "platform/core/Context.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/TickerManager.h"

namespace Pelk {

namespace {

platform::Tween moveTo(platform::RectTransform& rect, platform::Vector2 to, float duration) {
    platform::RectTransform* target = &rect;
    return platform::Tween::to([target] { return target->anchoredPosition; },
                               [target](platform::Vector2 p) { target->anchoredPosition = p; }, to, duration)
        .setTarget(rect);
}

// Writes y alone, so a row change leaves x as it is; moveXTo does the same for x when a strip
// leaves.
platform::Tween moveYTo(platform::RectTransform& rect, float y, float duration) {
    platform::RectTransform* target = &rect;
    return platform::Tween::to([target] { return target->anchoredPosition.y; },
                               [target](float v) { target->anchoredPosition.y = v; }, y, duration)
        .setTarget(rect);
}

platform::Tween moveXTo(platform::RectTransform& rect, float x, float duration) {
    platform::RectTransform* target = &rect;
    return platform::Tween::to([target] { return target->anchoredPosition.x; },
                               [target](float v) { target->anchoredPosition.x = v; }, x, duration)
        .setTarget(rect);
}

}  // namespace

const char* Ticker::stateName(STATE state) {
    switch (state) {
        case STATE::BIGINING:
            return "BIGINING";
        case STATE::SHOWING:
            return "SHOWING";
        case STATE::SLIDING:
            return "SLIDING";
        case STATE::FINISING:
            return "FINISING";
    }
    return "";
}

std::string Ticker::text() const {
    auto* t = object().getInChild<platform::Text>(LABEL_PATH);
    return t ? t->text : "";
}

void Ticker::awake() {
    state = STATE::BIGINING;
    rectTransform = platform::Ref<platform::RectTransform>(object().get<platform::RectTransform>());
    bg = platform::Ref<platform::Image>(object().get<platform::Image>());
    if (bg) bg->setAlpha(0);
}

// Has to run before the manager counts this strip: with two rows in use show_id becomes 2, the
// third row. It also comes after awake(), which finds the rectTransform placed here.
void Ticker::join(TickerManager& manager) {
    tickerManager = &manager;
    show_id = manager.showing_count;
    if (rectTransform) rectTransform->anchoredPosition = {FROM_X, TickerManager::convertYPosition(show_id)};
}

void Ticker::_show() {
    if (bg) platform::Tween::fade(*bg, alpha_max, alpha_duration);
    // Without a rect there is no move whose end could set SHOWING, so it is set at once; otherwise
    // the strip could never leave.
    if (!rectTransform) {
        state = STATE::SHOWING;
        return;
    }
    moveTo(*rectTransform, {TO_X, TickerManager::convertYPosition(show_id)}, appear_duration)
        .onComplete({*this, [this] { state = STATE::SHOWING; }});
}

void Ticker::update() {
    // A lone strip counts as the top row for the next slide.
    if (tickerManager && tickerManager->showing_count == 1) show_id = 0;
    update_interval_count += context().time().deltaTime();
    // The count includes the slide in: with the defaults, 3 s less 0.5 s leaves about 2.5 s at
    // rest. If the time runs out during a slide, _destroy() returns and the next update tries
    // again.
    if (update_interval_count > UPDATE_INTERVAL_SEC) _destroy();
}

void Ticker::_destroy() {
    if (state != STATE::SHOWING) return;
    // Changed before anything else, so later updates stop at the check above and the strip is
    // counted in delete_count once.
    state = STATE::FINISING;
    if (tickerManager) tickerManager->delete_count += 1;
    if (bg) platform::Tween::fade(*bg, 0, FADE_OUT_SEC);
    platform::SceneObject* strip = &object();
    if (!rectTransform) {
        strip->scene().destroy(*strip);
        return;
    }
    // The object is destroyed when the move out ends, so until then it is still found by the
    // manager's _tickers().
    moveXTo(*rectTransform, FROM_X, appear_duration).onComplete({*strip, [strip] {
                                                                     strip->scene().destroy(*strip);
                                                                 }});
}

void Ticker::slide() {
    if (state != STATE::SHOWING) return;
    state = STATE::SLIDING;
    // Relies on the manager clearing delete_count only after all strips have been called. With one
    // strip gone, row 2 becomes row 1 and y goes from 155 to 255.
    show_id -= _deleteCount();
    if (!rectTransform) {
        state = STATE::SHOWING;
        return;
    }
    moveYTo(*rectTransform, TickerManager::convertYPosition(show_id), SLIDE_SEC)
        .onComplete({*this, [this] { state = STATE::SHOWING; }});
}

int32_t Ticker::_deleteCount() const {
    return tickerManager ? tickerManager->delete_count : 0;
}

}  // namespace Pelk
