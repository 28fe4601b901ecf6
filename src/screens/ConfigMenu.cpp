/*
 * Shows the configuration menu as one question dialog and routes the pressed label to the matching
 * action. The labels, and the mute flags they were built from, are copied into the dialog's
 * callback, so an answer is judged by what the player saw. Renaming, starting over and quitting
 * hand the waiting play state on to a further step; the other answers end it through
 * PlayState::endDialogWait.
 */
#include "screens/ConfigMenu.h"

#include "core/AppConfig.h"
#include "core/PlayState.h"
#include "game/GameService.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/ui/InputField.h"
#include "screens/NameInputPanel.h"
#include "screens/RemindersUnreachableNotice.h"
#include "services/ad/ADService.h"
#include "ui/DialogManager.h"
#include "ui/SettingModel.h"
#include "ui/StringManager.h"

using platform::SceneObject;
using STATE = PlayState::STATE;

void ConfigMenu::awake() {
    // A path set before awake wins; the panel's own default fills in only when none was given.
    if (nameInputPanelTemplate.empty()) nameInputPanelTemplate = NameInputPanel::TEMPLATE_PATH;
}

ConfigMenu::Labels ConfigMenu::_labelsNow() const {
    Labels l;
    // Without a setting model both flags stay false, so the menu offers BGM OFF and SE OFF.
    if (settingModel) {
        l.is_mute_bgm = settingModel->setting.is_mute_bgm;
        l.is_mute_se = settingModel->setting.is_mute_se;
    }
    // Each label names what pressing it does.
    l.bgm_str = l.is_mute_bgm ? BGM_ON : BGM_OFF;
    l.se_str = l.is_mute_se ? SE_ON : SE_OFF;
    l.privacy_str = PRIVACY;
    l.quit_str = StringManager::Instance().get("UI_APP_QUIT");
    return l;
}

void ConfigMenu::open() {
    DialogManager* dialogs = _dialogs();
    if (!dialogs) return;
    // Captured by value below, because the callback needs the labels after this function has
    // returned.
    Labels labels = _labelsNow();
    auto& strings = StringManager::Instance();
    dialogs->add(DialogManager::question(
        strings.get("UI_BUTTON_CONFIG"), std::nullopt,
        {*this, [this, labels](const std::string& name) { _onMenu(labels, name); }},
        {strings.get("UI_CONFIG_CANGENAME"), strings.get("UI_CONFIG_RESET"), labels.bgm_str, labels.se_str,
         labels.privacy_str, labels.quit_str, DialogManager::CANCEL}));
    // Added last, shown first: before the menu, once.
    RemindersUnreachableNotice::tellOnce(*dialogs);
}

// The first label that equals the pressed one decides.
void ConfigMenu::_onMenu(const Labels& labels, const std::string& name) {
    auto& strings = StringManager::Instance();
    if (name == strings.get("UI_CONFIG_CANGENAME")) {
        _nameChange();
    } else if (name == strings.get("UI_CONFIG_RESET")) {
        _reset();
    } else if (name == labels.bgm_str) {
        // Negates the flag as the menu showed it, not the model's present one: a menu that offered
        // BGM ON held true and so writes false.
        if (settingModel) settingModel->setIsMuteBgm(!labels.is_mute_bgm);
        PlayState::endDialogWait();
    } else if (name == labels.se_str) {
        if (settingModel) settingModel->setIsMuteSe(!labels.is_mute_se);
        PlayState::endDialogWait();
    } else if (name == labels.privacy_str) {
        _privacyPolicy();
        PlayState::endDialogWait();
    } else if (name == labels.quit_str) {
        if (GameService* game = GameService::Instance()) game->appQuit();
    } else {
        PlayState::endDialogWait();
    }
    // Every branch arrives here, cancel included, so each answer runs the 50 percent chance once.
    BrellAD::ADService::Instance().showInterstitial(MENU_INTERSTITIAL);
}

void ConfigMenu::_nameChange() {
    // Each lookup below may come back null, and then only the steps that need it fall away. The
    // field starts with the present name, so the player edits it instead of typing it anew.
    SceneObject* panel = context().instantiate(nameInputPanelTemplate, canvas.get());
    if (auto* naming = panel ? panel->get<NameInputPanel>() : nullptr) naming->growModel = growModel;
    SceneObject* field = panel ? panel->findChild(NameInputPanel::INPUT_FIELD) : nullptr;
    auto* input = field ? field->get<platform::InputField>() : nullptr;
    if (input && growModel) input->setText(growModel->param.name);
}

void ConfigMenu::_reset() {
    auto& strings = StringManager::Instance();
    if (DialogManager* dialogs = _dialogs())
        dialogs->ask(
            strings.get("MESSAGE_GROW_DIALOG_TITLE"),
            strings.get("MESSAGE_GROW_DIALOG_MESSAGE", growModel ? growModel->param.name : std::string()),
            {*this, [this](const std::string& name) { _onReset(name); }});
}

void ConfigMenu::_onReset(const std::string& name) {
    // Any answer but OK leaves the animal as it is and just ends the wait.
    if (name == DialogManager::OK && growModel) growModel->init();
    PlayState::endDialogWait();
}

void ConfigMenu::_privacyPolicy() {
    PlayState::changeState(STATE::WAIT);
    // The finished address is both shown in the question and captured for the answer, so the page
    // opened is the one the player read.
    std::string url =
        privacyPolicyUrl(AppConfig::get().text("privacy_policy_url"), context().device().systemLanguage);
    if (DialogManager* dialogs = _dialogs())
        dialogs->ask(PRIVACY_TITLE, PRIVACY_MESSAGE + url,
                     {*this, [this, url](const std::string& name) { _onPrivacy(url, name); }});
}

void ConfigMenu::_onPrivacy(const std::string& url, const std::string& name) {
    // The device hands only http and https addresses to the browser.
    if (name == DialogManager::OK && !context().device().openURL(url))
        context().log().warn("not an address for the browser: " + url);
    PlayState::endDialogWait();
}

std::string ConfigMenu::privacyPolicyUrl(const std::string& host, const std::string& languageName) {
    std::string base = host;
    // The empty test must come first, since back() on an empty string is undefined. A host that
    // ends in a slash keeps it and one that does not gains it, so both give the same address.
    if (base.empty() || base.back() != '/') base += '/';
    return base + PRIVACY_PAGE + languageName;
}

DialogManager* ConfigMenu::_dialogs() {
    // Looked up in the scene on each call instead of being kept. A missing manager is logged here,
    // so callers only have to skip their dialog.
    auto* dialogs = context().scene().findOf<DialogManager>();
    if (!dialogs) context().log().error("DialogManager is nothing");
    return dialogs;
}
