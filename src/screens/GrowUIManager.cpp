/*
 * Binds the main screen's views to the models. On awake it resolves the views first, then the
 * labels inside them, and then attaches presses and notifications. Each press runs through one
 * table, whose gate decides from the play state and the dialogs whether the action happens.
 * Notifications about growth and points drive the redraw; nothing here polls the models. The play
 * state is shared with the dialogs: a mode sets WAIT when it opens and must set NONE when it ends,
 * or the gated buttons stay shut.
 */
#include "screens/GrowUIManager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "care/FoodManager.h"
#include "care/WaterManager.h"
#include "core/FloatText.h"
#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "points/PointModel.h"
#include "screens/ConfigMenu.h"
#include "screens/MainScreenRewards.h"
#include "services/AudioControlService.h"
#include "services/ad/ADService.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"
#include "ui/UIBeat.h"

using platform::Ref;
using platform::SceneObject;
using STATE = PlayState::STATE;

namespace {

// Read afresh at every press, because modes and dialogs change the state between presses.
bool freePlay() {
    return PlayState::state() == STATE::NONE;
}

// A missing root or path yields an empty Ref. The code below tests each one before use, so a scene
// that lacks a label loses that label and nothing else.
template <class T>
Ref<T> componentAt(const Ref<SceneObject>& root, const char* path) {
    return Ref<T>(root ? root->getInChild<T>(path) : nullptr);
}

// Rounds up, so a value that is low but not yet zero still reads 1%: 0.2 gives "1%", 54.1 gives
// "55%" and 0 stays "0%".
std::string percent(float value) {
    return std::to_string(static_cast<int>(std::ceil(value))) + "%";
}

}  // namespace

void GrowUIManager::awake() {
    _findViews();
    _findLabels();
    _findModels();
    _listenToButtons();
    observe(Notifications::GROW, &GrowUIManager::onGrow);
    observe(Notifications::DIE, &GrowUIManager::onDie);
    observe(Notifications::CHANGE_POINT, &GrowUIManager::onChangePoint);
    _addDumpFields();
}

// Below the canvas the scene hands it.
void GrowUIManager::_findViews() {
    // Without a canvas every view found here is empty, and the labels and buttons below them are
    // then skipped. The sort panel and the animal are not searched for here; they keep whatever
    // they were given.
    auto under = [this](const char* name) {
        return Ref<SceneObject>(canvas ? canvas->findChild(name) : nullptr);
    };
    commonView = under("CommonView");
    statusView = under("StatusView");
    buttonView = under("ButtonView");
    viewModePanel = under(VIEW_MODE_PANEL);
    layoutMenuView = under("LayoutMenuView");
}

void GrowUIManager::_findLabels() {
    nameTextUI = componentAt<platform::Text>(commonView, "NameText");
    pointTextUI = componentAt<platform::Text>(commonView, "PointText");
    daysTextUI = componentAt<platform::Text>(statusView, "DaysText");
    sizeTextUI = componentAt<platform::Text>(statusView, "SizeText");
    fullnessTextUI = componentAt<platform::Text>(statusView, "Fullness/FullnessText");
    cleanessTextUI = componentAt<platform::Text>(statusView, "Cleaness/CleanessText");
    fullnessSlider = componentAt<platform::Slider>(statusView, "Fullness/Slider");
    cleannessSlider = componentAt<platform::Slider>(statusView, "Cleaness/Slider");
}

// Its parts on its own object.
void GrowUIManager::_findModels() {
    configMenu = Ref<ConfigMenu>(object().get<ConfigMenu>());
    rewards = Ref<MainScreenRewards>(object().get<MainScreenRewards>());
}

// The table is built on the first call and lives as long as the program, which lets the button
// callbacks keep references into it. The actions are lambdas without captures, so they fit a plain
// function pointer and receive the screen as their argument. A further button needs a new entry
// and a larger array size, in the header as well as here.
const std::array<GrowUIManager::ButtonAction, 9>& GrowUIManager::_actions() {
    using enum Gate;
    static const std::array<ButtonAction, 9> actions = {{
        {VIEW_MODE_PANEL, ALWAYS, [](GrowUIManager& ui) { ui._leaveViewMode(); }},
        {AD_BUTTON, ALWAYS,
         [](GrowUIManager& ui) {
             if (ui.rewards) ui.rewards->showAdVideo();
         }},
        {REVIEW_BUTTON, ALWAYS,
         [](GrowUIManager& ui) {
             if (ui.rewards) ui.rewards->review();
         }},
        {FOOD_BUTTON, FREE_PLAY,
         [](GrowUIManager& ui) {
             if (ui.foodManager) ui.foodManager->postFood();
         }},
        {CLEAN_BUTTON, FREE_PLAY,
         [](GrowUIManager& ui) {
             if (ui.waterManager) ui.waterManager->execClean();
         }},
        {LAYOUT_BUTTON, NEW_MODE, [](GrowUIManager& ui) { ui.switchLayoutMode(true); }},
        {VIEW_BUTTON, NEW_MODE, [](GrowUIManager& ui) { ui._enterViewMode(); }},
        {CONFIG_BUTTON, NEW_MODE, [](GrowUIManager& ui) { ui._openConfig(); }},
        {PICTURE_BUTTON, NEW_MODE,
         [](GrowUIManager& ui) {
             if (ui.rewards) ui.rewards->pictureAndTweet();
         }},
    }};
    return actions;
}

void GrowUIManager::_listenToButtons() {
    for (const ButtonAction& action : _actions()) {
        SceneObject* obj = _buttonObject(action.button);
        auto* button = obj ? obj->get<platform::Button>() : nullptr;
        // The action is captured by reference, which holds only because the table is static; a
        // table local to this function would be gone by the first press.
        if (button) button->onClick.add({*this, [this, &action](SceneObject&) { _press(action); }});
    }
}

// The view mode's panel lies over the whole screen; the others stand in the row.
SceneObject* GrowUIManager::_buttonObject(std::string_view name) const {
    // string_view compares the characters, not the pointers, so a name from any source matches.
    if (name == VIEW_MODE_PANEL) return viewModePanel.get();
    return buttonView ? buttonView->findChild(std::string(name)) : nullptr;
}

// Registers callbacks instead of values: each reads the screen when it is called, not as it stood
// at awake.
void GrowUIManager::_addDumpFields() {
    platform::DumpFields& dump = context().dumpFields();
    dump.add("labels",
             {*this, [this](nlohmann::json& v) {
                  v = nlohmann::json::object();
                  for (const Ref<platform::Text>* label : {&nameTextUI, &pointTextUI, &daysTextUI,
                                                           &sizeTextUI, &fullnessTextUI, &cleanessTextUI}) {
                      // The key is the name of the label's object, such as "PointText", so two
                      // labels under one name would overwrite each other.
                      if (*label) v[(*label)->object().name()] = (*label)->text;
                  }
              }});
    dump.add("sliders", {*this, [this](nlohmann::json& v) {
                             v = nlohmann::json::object();
                             if (fullnessSlider) v["fullness"] = fullnessSlider->value();
                             if (cleannessSlider) v["cleaness"] = cleannessSlider->value();
                         }});
    dump.add("buttons", {*this, [this](nlohmann::json& v) {
                             v = nlohmann::json::array();
                             // Lists a button only if it is active along with its parents and
                             // carries a Button component, in the order of the row. The view
                             // mode's panel is not part of this list.
                             for (const char* name : ROW_BUTTONS) {
                                 SceneObject* obj = buttonView ? buttonView->findChild(name) : nullptr;
                                 if (obj && obj->activeInHierarchy() && obj->get<platform::Button>())
                                     v.push_back(name);
                             }
                         }});
}

void GrowUIManager::_press(const ButtonAction& action) {
    // The sound comes before the gate, so a refused press is still heard.
    AudioControlService::Instance().playSe(PRESS_SE, PRESS_VOLUME);
    if (_takes(action.gate)) action.act(*this);
}

// The view mode's panel, the video and the review take a press at any time; feeding and cleaning
// only in free play; what opens a mode also waits for the dialogs.
bool GrowUIManager::_takes(Gate gate) const {
    // Tested before the play state, because the view mode's panel is pressed while the state is
    // WAIT; a free-play gate would refuse the very press that ends the mode. In free play a
    // FREE_PLAY press passes at once, and a NEW_MODE press still depends on the dialogs.
    if (gate == Gate::ALWAYS) return true;
    if (!freePlay()) return false;
    return gate == Gate::FREE_PLAY || _canOpenMode();
}

void GrowUIManager::_leaveViewMode() {
    PlayState::changeState(STATE::NONE);
    _viewMode(false);
    BrellAD::ADService::Instance().showInterstitial(VIEW_MODE_INTERSTITIAL);
}

void GrowUIManager::_enterViewMode() {
    // WAIT shuts the gated buttons until the press on the panel sets NONE again.
    PlayState::changeState(STATE::WAIT);
    _viewMode(true);
}

void GrowUIManager::_openConfig() {
    // Set before open(), which counts on it; the menu's answers take care of ending it.
    PlayState::changeState(STATE::WAIT);
    if (configMenu) configMenu->open();
}

// A mode opened while a dialog is on screen, waiting or on its way would have that dialog's
// answer end the mode's WAIT (the first launch's welcome comes 1.5 s after the boot).
bool GrowUIManager::_canOpenMode() const {
    auto* dialogs = context().scene().findOf<DialogManager>();
    // With no dialog manager in the scene there is no answer that could end the mode early, so the
    // mode may open.
    return !dialogs || !dialogs->busy();
}

void GrowUIManager::switchLayoutMode(bool is_layout) {
    // Both states change before the notification goes out, so its observers already find WAIT and
    // EDIT. Only entering the mode is announced; leaving it posts nothing.
    PlayState::changeState(is_layout ? STATE::WAIT : STATE::NONE);
    PlayState::changeLayoutState(is_layout ? PlayState::LAYOUT_STATE::EDIT : PlayState::LAYOUT_STATE::NONE);
    if (is_layout)
        platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::LAYOUT_MODE);
    // Status, buttons and animal are on exactly when the layout menu is off. The sort panel closes
    // in both directions, so it never stays open across a switch.
    _setActive(statusView, !is_layout);
    _setActive(buttonView, !is_layout);
    _setActive(animal, !is_layout);
    _setActive(layoutMenuView, is_layout);
    _setActive(sortPanel, false);
}

// Only switches views; the play state is left to the two callers, which set it first.
void GrowUIManager::_viewMode(bool on) {
    _setActive(statusView, !on);
    _setActive(buttonView, !on);
    _setActive(viewModePanel, on);
}

// Callers may pass a view the scene did not provide; an empty one is skipped.
void GrowUIManager::_setActive(const Ref<SceneObject>& obj, bool active) {
    if (obj) obj->setActive(active);
}

// The reward buttons are judged again as well, because the picture badge depends on the animal's
// days and the video button on the time passed.
void GrowUIManager::onGrow(const platform::Notification&) {
    _renderStatusView();
    if (rewards) rewards->renderButtonView();
}

void GrowUIManager::onChangePoint(const platform::Notification&) {
    // Reports the balance as it stands, not the amount gained or spent.
    if (pointModel)
        Brell::GoogleAnalyticsService::Instance().SendEvent(EVENT_CHANGE_POINT, pointModel->param.point,
                                                            "label");
    _renderStatusView();
}

void GrowUIManager::_renderStatusView() {
    // Everything drawn here hangs on the grow model: without it the points are not drawn either,
    // and the last shown balance stays as it was. A missing point model costs only the points.
    if (!growModel) return;
    const GrowModel::Param& p = growModel->param;
    auto& strings = StringManager::Instance();
    const std::string unit = strings.get("SIZE_UNIT");
    // The size appears twice: to one decimal beside the name, and in FloatText's default form in
    // the status view.
    if (nameTextUI) nameTextUI->text = p.name + " (" + FloatText::oneDecimal(p.size) + unit + ")";
    if (daysTextUI) daysTextUI->text = std::to_string(p.days) + strings.get("UI_STATUS_DAYS");
    if (sizeTextUI) sizeTextUI->text = FloatText::defaultText(p.size) + unit;
    if (fullnessTextUI) fullnessTextUI->text = percent(p.fullness);
    if (cleanessTextUI) cleanessTextUI->text = percent(p.cleaness);
    // The model counts to 100 and the slider to 1, so a full 100 becomes 1.
    if (fullnessSlider) fullnessSlider->setValue(p.fullness / 100);
    if (cleannessSlider) cleannessSlider->setValue(p.cleaness / 100);
    if (!pointModel) return;
    int point = pointModel->param.point;
    if (pointTextUI) pointTextUI->text = std::to_string(point) + strings.get("POINT");
    _beatPoints(point);
}

// The points label beats when the balance has grown since it was last shown.
void GrowUIManager::_beatPoints(int point) {
    // Empty before the first showing, so the balance found at the start does not beat. After 120
    // is shown, 150 beats; a fall to 90 does not, but 100 after that does, since the comparison is
    // with the last value shown and not with the highest.
    bool gained = _shownPoint && point > *_shownPoint;
    // Stored whether or not a beat follows, so redrawing the same balance stays still.
    _shownPoint = point;
    UIBeat* beat = pointTextUI ? pointTextUI->object().get<UIBeat>() : nullptr;
    if (gained && beat) beat->PursueGoBack();
}

void GrowUIManager::onDie(const platform::Notification&) {
    // WAIT comes first: feeding, cleaning and new modes are refused until the player has answered.
    PlayState::changeState(STATE::WAIT);
    // Kept in a member so that the answer brings back the very object hidden here, without a
    // second search.
    _mournedAnimal = Ref<SceneObject>(context().scene().find("Animal"));
    _setActive(_mournedAnimal, false);
    auto* dialogs = context().scene().findOf<DialogManager>();
    if (!dialogs) {
        context().log().error("DialogManager is nothing");
        return;
    }
    // The name is put into the message now, before the answer calls init() on the model.
    dialogs->tell(StringManager::Instance().get("MESSAGE_IS_DEAD", growModel ? growModel->param.name : ""),
                  std::nullopt, {*this, [this](const std::string&) { _onDeadAnswer(); }});
}

void GrowUIManager::_onDeadAnswer() {
    // The model starts over while the animal is still hidden, and play is released last, once both
    // are ready.
    if (growModel) growModel->init();
    _setActive(_mournedAnimal, true);
    PlayState::endDialogWait();
}
