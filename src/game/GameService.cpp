/*
 * Runs the game from launch to quit. start() observes GROW, has a first animal made on a new save,
 * posts BOOT, frees play and then boots the services. From then on update() turns the back key
 * into a quit dialog, onGrow() turns a report of a dead animal into DIE, and a pause plans the
 * reminders. The play state ties these together: under WAIT neither the back key nor the death
 * check acts.
 */
#include "game/GameService.h"

#include <nlohmann/json.hpp>

#include "core/BrellPlatform.h"
#include "core/FloatText.h"
#include "core/GameUtil.h"
#include "core/NotificationNames.h"
#include "growth/GrowModel.h"
#include "growth/GrowPush.h"
#include "platform/core/DumpFields.h"
#include "platform/notify/NotificationCenter.h"
#include "points/PointModel.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "services/SimpleLogger.h"
#include "services/ad/ADService.h"
#include "services/ad/NetFWrapper.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "services/push/LocalNotificationWrapper.h"
#include "services/push/LocalPushWrapper.h"
#include "services/push/PushNotificationManager.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

// Hides PlayState::statics(): this slot holds only the back key's flag, while state() and
// layout_state() still read the base's own slot.
GameService::Statics& GameService::statics() {
    return platform::Context::current().statics<Statics>();
}

bool GameService::is_escape_clickable() {
    return statics().is_escape_clickable;
}

void GameService::awake() {
    // Instance() keeps the one it found first, so a second service sees another pointer here and
    // must leave before it registers anything.
    GameService* single = Instance();
    if (single && single != this) {
        // The engine destroys whole objects; the game service always sits on its own one.
        context().scene().destroy(object());
        return;
    }
    context().scene().keepAcrossScenes(object());
    context().device().vsync = false;
    context().device().targetFrameRate = 60;
    isLangJa = context().device().japanese();
    _addDumpFields();
}

void GameService::_addDumpFields() {
    platform::DumpFields& dump = context().dumpFields();
    // Both states are dumped as their enum numbers, so WAIT and EDIT each read 1.
    dump.add("state", {*this, [](nlohmann::json& v) { v = static_cast<int>(state()); }});
    dump.add("layout_state", {*this, [](nlohmann::json& v) { v = static_cast<int>(layout_state()); }});
    LocalNotificationWrapper::addDumpField(*this);
}

void GameService::start() {
    _hookOnResume();
    _hookBeforeBoot();
    // Observed before init(), which ends by posting GROW when the play state is NONE.
    observe(Notifications::GROW, &GameService::onGrow);
    if (SaveWrapper::getBool(KeyDefine::IS_FIRST_BOOT, true)) {
        SaveWrapper::setBool(KeyDefine::IS_FIRST_BOOT, false);
        if (growModel) growModel->init();
    }
    _showSizeTicker();
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::BOOT);
    // Overwrites whatever state the boot has left, so play is free before the services start.
    changeState(STATE::NONE);
    _hookAfterBoot();
    // Set last: until the boot hooks are done, the back key cannot open the quit dialog.
    statics().is_escape_clickable = true;
}

void GameService::_hookBeforeBoot() {
    Brell::GoogleAnalyticsService::Instance().init();
}

void GameService::_hookAfterBoot() {
    _bootAdvertising();
    _bootEvent();
    _bootPushRegistrar();
    _bootPopup();
}

void GameService::_bootAdvertising() {
    auto& ads = BrellAD::ADService::Instance();
    ads.useBanner(BrellAD::ADService::TYPE::NET_C);
    ads.useInterstitial(BrellAD::ADService::TYPE::NET_C);
    ads.useMovie(BrellAD::ADService::TYPE::NET_C);
    ads.hideAds();
}

void GameService::_bootEvent() {
    if (growModel)
        Brell::GoogleAnalyticsService::Instance().SendEvent("EVENT_BOOT", growModel->param.days, "label");
}

// The desktop has no remote push service: the registrar is made all the same and logs that the
// device stays unregistered, so "register_key" stays unset.
void GameService::_bootPushRegistrar() {
    if (SaveWrapper::getBool(KeyDefine::TUTO_FIRST_FULLNESS))
        context().instantiate(Pelk::PushNotificationManager::TEMPLATE_PATH);
}

void GameService::_bootPopup() {
    // Days count from 1, so the popup waits for the second day: a life of 86399 seconds is day 1,
    // 86400 is day 2.
    if (growModel && growModel->param.days > 1) BrellAD::ADService::Instance().showPopup();
}

// Needs a growModel; onGrow() has checked it before calling.
void GameService::_hookOnDie() {
    Brell::GoogleAnalyticsService::Instance().SendEvent("EVENT_DIE", growModel->param.days, "label");
}

void GameService::onNetFEventReceived(const std::string& ev) {
    Brell::SimpleLogger::getInstance("default").info(ev);
    auto message = BrellAD::NetFWrapper::tickerMessage(ev);
    auto* ticker = context().scene().findOf<Pelk::TickerManager>();
    if (message && ticker) ticker->add(*message);
}

void GameService::_showSizeTicker() {
    if (!growModel) {
        context().log().error("GrowModel is nothing");
        return;
    }
    // This also saves the present size as the new last one, so a second call would measure from
    // here. With 60 saved and 62.5 now, the gain is 2.5; with no last size above 0 it is 0 and no
    // ticker shows.
    float gain = growModel->makeDiffSizeFromLastAndSave();
    if (gain <= 0) return;
    if (!tickerManager) {
        context().log().error("TickerManager is nothing");
        return;
    }
    auto& strings = StringManager::Instance();
    tickerManager->add(
        strings.get("TICKER_LASTSIZE_MESSAGE", {FloatText::defaultText(gain), strings.get("SIZE_UNIT")}));
}

void GameService::update() {
    // The back key stands for the desktop's Escape key too (the Android-only gate would leave
    // desktop players without a way to quit from the keyboard).
    bool backKeyPlatform = GameUtil::isAndroid() || Brell::Platform::isPc();
    // A held key is true frame after frame; appQuit() clears the flag and sets WAIT, so one press
    // does not ask again.
    if (statics().is_escape_clickable && backKeyPlatform && state() == STATE::NONE &&
        context().input().keyHeld("back")) {
        appQuit();
    }
}

void GameService::onApplicationPause(bool paused) {
    if (paused) {
        _hookOnPause();
    } else {
        _hookOnResume();
    }
}

void GameService::_hookOnPause() {
    _pausedAt = DateUtil::getNow();
    if (growModel) GrowPush::setNotifications(*growModel);
}

void GameService::_hookOnResume() {
    Brell::LocalPushWrapper::clear();
}

void GameService::appQuit() {
    statics().is_escape_clickable = false;
    // WAIT also stops GrowModel from posting GROW, so no death is announced over the open
    // question.
    changeState(STATE::WAIT);
    auto* dialogs = context().scene().findOf<DialogManager>();
    if (!dialogs) {
        context().log().error("DialogManager is nothing");
        return;
    }
    auto& strings = StringManager::Instance();
    dialogs->ask(strings.get("DIALOG_PLAY_INTERRUPTION_TITLE"),
                 strings.get("DIALOG_PLAY_INTERRUPTION_MESSAGE"),
                 {*this, [this](const std::string& button) { _onQuitAnswer(button); }});
}

// Any answer but OK means staying: the back key works again, and play resumes unless the layout
// mode is open.
void GameService::_onQuitAnswer(const std::string& button) {
    if (button == DialogManager::OK) {
        quit();
        return;
    }
    statics().is_escape_clickable = true;
    endDialogWait();
}

void GameService::quit() {
    context().device().quit();
}

void GameService::onGrow(const platform::Notification&) {
    if (state() == STATE::WAIT) return;
    // Nothing here remembers a death already told: each GROW that finds the animal dead outside
    // WAIT posts DIE again.
    if (!growModel || !growModel->param.is_dead) return;
    // Sent before DIE is posted, so the event carries the dead animal's days, before an observer
    // can start a new life.
    _hookOnDie();
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::DIE);
}
