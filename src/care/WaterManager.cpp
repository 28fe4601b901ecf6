/*
 * Tints the background by cleanness and runs the timed cleaning. Each growth notification
 * recolours the background, while execClean starts a routine that shows the overlay, cleans and
 * pays in one save transaction, hides the overlay and waits. The _cleaning flag covers the routine
 * up to the fullscreen ad, so cleanings cannot overlap.
 */
#include "care/WaterManager.h"

#include <nlohmann/json.hpp>

#include "core/NotificationNames.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "points/PointModel.h"
#include "save/SaveWrapper.h"
#include "services/AudioControlService.h"
#include "services/ad/ADService.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

using platform::Color;
using platform::Ref;
using platform::SceneObject;

void WaterManager::awake() {
    observe(Notifications::GROW, &WaterManager::onGrow);
    SceneObject* panel = cleanCanvas ? cleanCanvas->findChild(PANEL) : nullptr;
    panelColor = Ref<platform::Image>(panel ? panel->get<platform::Image>() : nullptr);
    // Taken before any fade changes the panel; _cleanSequence returns the panel to this colour.
    if (panelColor) _panelStart = panelColor->color;
    if (cleanCanvas) cleanCanvas->setActive(false);
    _addDumpField();
}

void WaterManager::_addDumpField() {
    context().dumpFields().add("water", {*this, [this](nlohmann::json& v) { v = tint(); }});
}

std::optional<std::array<float, 4>> WaterManager::tint() const {
    auto* renderer = bg ? bg->get<platform::SpriteRenderer>() : nullptr;
    if (!renderer) return std::nullopt;
    Color c = renderer->materialColor;
    return std::array<float, 4>{c.r, c.g, c.b, c.a};
}

void WaterManager::start() {
    bg = Ref<SceneObject>(context().scene().findWithTag("Background"));
}

// Red and blue run from 0.25 at cleanness 0 to 1 at 100 while green stays at 1; cleanness 60 gives
// 0.6 * 0.75 + 0.25 = 0.7.
Color WaterManager::waterColor(float cleaness) {
    float a = cleaness / 100 * 0.75f + 0.25f;
    return {a, 1, a, 1};
}

void WaterManager::_updateWaterColor() {
    // start may have found no background yet, so each notification looks again until one turns up.
    if (!bg) {
        bg = Ref<SceneObject>(context().scene().findWithTag("Background"));
        if (!bg) return;
        context().log().info("WaterManager: found the background " + bg->name());
    }
    auto* renderer = bg->get<platform::SpriteRenderer>();
    if (renderer && growModel) renderer->materialColor = waterColor(growModel->param.cleaness);
}

bool WaterManager::execClean() {
    if (_cleaning) return false;
    // Set before the routine starts, so a second press is refused from the first moment.
    _cleaning = true;
    startRoutine(_cleanSequence());
    return true;
}

// With the present constants the overlay stays up for 2 seconds, and another second passes after
// the cleaning before a new press is accepted.
platform::Routine WaterManager::_cleanSequence() {
    co_await _showOverlay();
    _execClean();
    if (panelColor) platform::Tween::color(*panelColor, _panelStart, FADE_SECONDS);
    if (cleanCanvas) cleanCanvas->setActive(false);
    co_await platform::waitSeconds(AFTER_CLEAN_SECONDS);
    _cleaning = false;
    BrellAD::ADService::Instance().showFullscreen(FULLSCREEN_CHANCE);
}

platform::Routine WaterManager::_showOverlay() {
    if (cleanCanvas) cleanCanvas->setActive(true);
    if (panelColor) platform::Tween::color(*panelColor, Color(0, 0, 0, 1), FADE_SECONDS);
    AudioControlService::Instance().playSe("faucet02", 1);
    // The wait is longer than the fade, 2 seconds against 1, so the fade has its full time before
    // _execClean runs.
    co_await platform::waitSeconds(RUNNING_WATER_SECONDS);
}

void WaterManager::_execClean() {
    // Nothing is paid or announced without a GrowModel, but the sequence around this call still
    // runs to its end.
    if (!growModel) {
        context().log().error("GrowModel is nothing");
        return;
    }
    // Read before the cleaning overwrites it: 40 earns CLEAN_POINT, while 99 or more earns nothing
    // and gets the other message.
    float before = growModel->param.cleaness;
    bool pays = before < CLEAN_ENOUGH;
    // The cleaning and its point in one commit, so that a kill cannot keep one without the other.
    SaveWrapper::transaction([&] {
        growModel->attachClaeness(100);
        // This leaves only the lambda; the water is already cleaned, and the message and the
        // notification below still go out.
        if (!pays) return;
        AudioControlService::Instance().playSe("button82", 1);
        if (pointModel) pointModel->increasePoint(CLEAN_POINT);
    });
    auto& strings = StringManager::Instance();
    if (tickerManager) {
        tickerManager->add(pays ? strings.get("MESSAGE_CLEANED_POINT_GET", {std::to_string(CLEAN_POINT)})
                                : strings.get("MESSAGE_CLEAN_ENOUGH"));
    }
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::CLEAN);
}
