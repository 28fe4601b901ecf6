/*
 * Turns game notifications into dialogs that are shown once, and on later boots asks a server for
 * a notice. Each tutorial is a constant in the table below; its handler passes it to _show, which
 * saves its flag and waits, then _queueFirst queues the first dialog, and _onFirstAnswered queues
 * the follow-up, if there is one, and runs the effect of the answer. The flags and the notice
 * counters live in the save data, so they hold across launches. The callbacks keep references to
 * the table entries, which must therefore live as long as the program.
 */
#include "screens/TutorialManager.h"

#include "core/Define.h"
#include "core/GameUtil.h"
#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "growth/GrowModel.h"
#include "growth/GrowPush.h"
#include "platform/core/Context.h"
#include "points/PointModel.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "screens/RemindersUnreachableNotice.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "services/notice/ServerNotifyModel.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

namespace {

using Tutorial = TutorialManager::Tutorial;
using After = TutorialManager::After;

// END_FIRST_BOOT stands in the afterFirst place: the play state's wait ends with the answer to the
// first dialog, not the second.
const Tutorial FIRST_BOOT{
    KeyDefine::TUTO_FIRST_BOOT,
    true,
    1.5f,
    {"TUTORIAL_POST_FOOD_TITLE", "TUTORIAL_POST_FOOD_MESSAGE01", true},
    TutorialManager::Step{"TUTORIAL_POST_FOOD_TITLE", "TUTORIAL_POST_FOOD_MESSAGE02", false},
    After::END_FIRST_BOOT};
// SCHEDULE_REMINDERS stands in the afterFollowUp place, with NOTHING before it, so reminders are
// set only once the second dialog, the one about notifications, has been answered. The nullptr
// leaves that dialog without a title line.
const Tutorial FIRST_FULLNESS{KeyDefine::TUTO_FIRST_FULLNESS,
                              true,
                              1,
                              {"TUTORIAL_IS_FULL_TITLE", "TUTORIAL_IS_FULL_MESSAGE", true},
                              TutorialManager::Step{nullptr, "TUTORIAL_NOTIFICATION_MESSAGE", false},
                              After::NOTHING,
                              After::SCHEDULE_REMINDERS};
const Tutorial FIRST_CLEAN{KeyDefine::TUTO_FIRST_CLEAN,
                           true,
                           1,
                           {"TUTORIAL_CLEAN_TITLE", "TUTORIAL_CLEAN_MESSAGE", true},
                           std::nullopt};
// The false after the flag means that no analytics event is sent for this one.
const Tutorial FIRST_POINT_GET{KeyDefine::TUTO_FIRST_POINT_GET,
                               false,
                               1.5f,
                               {"TUTORIAL_POINT_TITLE", "TUTORIAL_POINT_MESSAGE01", false},
                               TutorialManager::Step{nullptr, "TUTORIAL_POINT_MESSAGE02", false}};
const Tutorial FIRST_LAYOUT_MODE{KeyDefine::TUTO_FIRST_LAYOUT_MODE,
                                 true,
                                 0.5f,
                                 {"TUTORIAL_LAYOUT_MODE_TITLE", "TUTORIAL_LAYOUT_MODE_MESSAGE01", false},
                                 std::nullopt};
const Tutorial FIRST_GET_GOODS{KeyDefine::TUTO_FIRST_GET_GOODS,
                               true,
                               0.5f,
                               {"TUTORIAL_GET_GOODS_TITLE", "TUTORIAL_GET_GOODS_MESSAGE01", false},
                               std::nullopt};
const Tutorial FIRST_LAYOUT_ITEM{
    KeyDefine::TUTO_FIRST_LAYOUT_ITEM,
    false,
    0.5f,
    {"TUTORIAL_LAYOUT_ITEM_TITLE", "TUTORIAL_LAYOUT_ITEM_MESSAGE01", false},
    TutorialManager::Step{"TUTORIAL_LAYOUT_ITEM_TITLE", "TUTORIAL_LAYOUT_ITEM_MESSAGE02", false}};

}  // namespace

// SERVER_NOTIFY_MODEL is not among these: _requestNotice subscribes to it only after it has sent a
// request.
void TutorialManager::awake() {
    observe(Notifications::BOOT, &TutorialManager::onBoot);
    observe(Notifications::GROW, &TutorialManager::onGrow);
    observe(Notifications::CLEAN, &TutorialManager::onClean);
    observe(Notifications::GAIN_POINT, &TutorialManager::onGainPoint);
    observe(Notifications::LAYOUT_MODE, &TutorialManager::onLayoutMode);
    observe(Notifications::GET_GOODS, &TutorialManager::onGetGoods);
    observe(Notifications::LAYOUT_ITEM, &TutorialManager::onLayoutItem);
}

void TutorialManager::onBoot(const platform::Notification&) {
    // _show sets this flag, so the boot that starts the tutorial asks for no notice, and later
    // boots ask for one and skip the tutorial.
    if (SaveWrapper::getBool(FIRST_BOOT.flag)) {
        _requestNotice();
        return;
    }
    // Set before the delay in _show, so the game is already waiting during the 1.5 seconds before
    // the dialog comes. _run ends the wait when the first dialog is answered.
    PlayState::changeState(PlayState::STATE::WAIT);
    _show(FIRST_BOOT);
}

void TutorialManager::onGrow(const platform::Notification&) {
    // A fullness of exactly 99 is not enough. The test passes again on later growth, and the saved
    // flag in _show stops the repeats.
    if (growModel && growModel->param.fullness > 99) _show(FIRST_FULLNESS);
}

void TutorialManager::onClean(const platform::Notification&) {
    _show(FIRST_CLEAN);
}

void TutorialManager::onGainPoint(const platform::Notification&) {
    _show(FIRST_POINT_GET);
}

void TutorialManager::onLayoutMode(const platform::Notification&) {
    // With no points there is nothing to decorate with yet: the tutorial waits for a visit with some.
    if (pointModel && pointModel->param.point != 0) _show(FIRST_LAYOUT_MODE);
}

void TutorialManager::onGetGoods(const platform::Notification&) {
    _show(FIRST_GET_GOODS);
}

void TutorialManager::onLayoutItem(const platform::Notification&) {
    _show(FIRST_LAYOUT_ITEM);
}

void TutorialManager::_show(const Tutorial& t) {
    if (SaveWrapper::getBool(t.flag)) return;
    // Stored before the delay: a tutorial whose wait the player closes the app in is gone for good.
    SaveWrapper::setBool(t.flag, true);
    if (t.analytics) Brell::GoogleAnalyticsService::Instance().SendEvent(t.flag, 1, "label");
    // Announces the dialog to the queue before the wait begins; the addExpected call in _queue
    // delivers it. Only the first dialog is announced, so only that one may be queued as expected.
    if (dialogManager) dialogManager->expect();
    platform::Ref<TutorialManager> self(this);
    // The wait outlives its caller; the dialog only comes while this manager is there to answer it.
    GameUtil::wait(t.delay, [self, &t] {
        if (TutorialManager* manager = self.get()) manager->_queueFirst(t);
    });
}

void TutorialManager::_queueFirst(const Tutorial& t) {
    _queue(
        t.first, [this, &t] { _onFirstAnswered(t); }, true);
}

void TutorialManager::_onFirstAnswered(const Tutorial& t) {
    // The follow-up is queued before afterFirst runs, so on first boot the second dialog is
    // already in the queue when the play state's wait ends.
    if (t.followUp) {
        // Copied out, so the answer handler needs only the value and not the table entry.
        After after = t.afterFollowUp;
        _queue(*t.followUp, [this, after] { _run(after); });
    }
    _run(t.afterFirst);
}

void TutorialManager::_queue(const Step& step, std::function<void()> answered, bool expected) {
    if (!dialogManager) {
        context().log().error("DialogManager is nothing");
        return;
    }
    auto& strings = StringManager::Instance();
    std::optional<std::string> title;
    // A null title leaves the optional empty, which gives a dialog without a title line instead of
    // one with an empty title.
    if (step.title) title = strings.get(step.title);
    // The name as it is now, after the delay.
    DialogManager::Param p =
        DialogManager::notice(std::move(title),
                              step.named && growModel ? strings.get(step.message, growModel->param.name)
                                                      : strings.get(step.message),
                              {*this, [answered](const std::string&) { answered(); }});
    if (expected) {
        dialogManager->addExpected(std::move(p));
    } else {
        dialogManager->add(std::move(p));
    }
}

void TutorialManager::_run(After after) {
    // endDialogWait belongs to the first boot alone; the other tutorials never set WAIT here, so
    // they must not end a wait that something else began.
    if (after == After::END_FIRST_BOOT) PlayState::endDialogWait();
    if (after != After::SCHEDULE_REMINDERS) return;
    if (growModel) GrowPush::setNotifications(*growModel);
    // The tutorial has just promised reminders: where they cannot come, say so now.
    if (dialogManager) RemindersUnreachableNotice::tellOnce(*dialogManager);
}

void TutorialManager::_requestNotice() {
    std::string server = Define::NOTICE_SERVER();
    // No server is a valid setup with the notice turned off, hence an info line here and an error
    // for the missing model below.
    if (server.empty()) {
        context().log().info("no notice server is set: no notice is fetched");
        return;
    }
    ServerNotifyModel* notices = serverNotifyModel.get();
    if (!notices) {
        context().log().error("ServerNotifyModel is nothing");
        return;
    }
    // "host" and "host/" both lead to "host/json/" plus the app id and ".json", with no doubled
    // slash.
    if (!server.ends_with('/')) server += '/';
    std::string app = Define::APP_UNIQ_ID;
    notices->request({app, server + "json/" + app + ".json"});
    observe(Notifications::SERVER_NOTIFY_MODEL, &TutorialManager::onServerNotifyModel);
}

void TutorialManager::onServerNotifyModel(const platform::Notification& n) {
    auto response = n.get<ServerNotifyModel::Response>("response");
    // Leaves before the counter is touched, so a failed answer or a missing dialog queue uses up
    // none of the notice's showings.
    if (!response || !dialogManager) return;
    // Each notice id has its own counter, so a notice with a new id starts again from 0.
    std::string key = KeyDefine::SERVER_NOTICE_ID_ + response->id;
    int shown = SaveWrapper::getInt(key, 0);
    // With a show_count of 3 the stored values 0, 1 and 2 let the dialog through and 3 stops it. A
    // count of 0 never shows. The showing is counted when the dialog is queued, whatever the
    // answer.
    if (shown >= response->show_count) return;
    SaveWrapper::setInt(key, shown + 1);
    // The handler takes its own copy of the url, because it runs after this function has returned.
    // Only STORE opens the link; another answer does nothing more.
    dialogManager->add(DialogManager::question(response->title, response->message,
                                               {*this,
                                                [this, url = response->url](const std::string& button) {
                                                    if (button == STORE) _openNoticeLink(url);
                                                }},
                                               {STORE, CANCEL}));
}

void TutorialManager::_openNoticeLink(const std::string& url) {
    // The link comes from a server: only a web address goes to the browser.
    if (!platform::Device::isWebAddress(url)) {
        context().log().warn("notice link refused, not an http or https address: " + url);
        return;
    }
    context().device().openURL(url);
}
