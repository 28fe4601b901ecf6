#include "screens/GrowUIManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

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

bool freePlay() {
    return PlayState::state() == STATE::NONE;
}

template <class T>
Ref<T> componentAt(const Ref<SceneObject>& root, const char* path) {
    return Ref<T>(root ? root->getInChild<T>(path) : nullptr);
}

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

void GrowUIManager::_findViews() {
    platform::Scene& scene = context().scene();
    canvas = Ref<SceneObject>(scene.find("Canvas"));
    auto under = [this](const char* name) {
        return Ref<SceneObject>(canvas ? canvas->findChild(name) : nullptr);
    };
    commonView = under("CommonView");
    statusView = under("StatusView");
    buttonView = under("ButtonView");
    viewModePanel = under(VIEW_MODE_PANEL);
    layoutMenuView = under("LayoutMenuView");
    sortPanel = Ref<SceneObject>(scene.findPath("SortCanvas/Container"));
    animal = Ref<SceneObject>(scene.findWithTag("Player"));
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

void GrowUIManager::_findModels() {
    platform::Scene& scene = context().scene();
    growModel = Ref<GrowModel>(scene.findOf<GrowModel>());
    pointModel = Ref<PointModel>(scene.findOf<PointModel>());
    foodManager = Ref<FoodManager>(scene.findOf<FoodManager>());
    waterManager = Ref<WaterManager>(scene.findOf<WaterManager>());
    tickerManager = Ref<Pelk::TickerManager>(scene.findOf<Pelk::TickerManager>());
    configMenu = Ref<ConfigMenu>(object().get<ConfigMenu>());
    rewards = Ref<MainScreenRewards>(object().get<MainScreenRewards>());
}

void GrowUIManager::_listenToButtons() {
    for (const char* name : ROW_BUTTONS)
        _listenTo(buttonView ? buttonView->findChild(name) : nullptr);
    _listenTo(viewModePanel.get());
}

void GrowUIManager::_listenTo(SceneObject* obj) {
    auto* button = obj ? obj->get<platform::Button>() : nullptr;
    if (button) button->onClick.add({*this, [this](SceneObject& b) { onClickButton(b); }});
}

void GrowUIManager::_addDumpFields() {
    platform::DumpFields& dump = context().dumpFields();
    dump.add("labels",
             {*this, [this](nlohmann::json& v) {
                  v = nlohmann::json::object();
                  for (const Ref<platform::Text>* label : {&nameTextUI, &pointTextUI, &daysTextUI,
                                                           &sizeTextUI, &fullnessTextUI, &cleanessTextUI}) {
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
                             for (const char* name : ROW_BUTTONS) {
                                 SceneObject* obj = buttonView ? buttonView->findChild(name) : nullptr;
                                 if (obj && obj->activeInHierarchy() && obj->get<platform::Button>())
                                     v.push_back(name);
                             }
                         }});
}

void GrowUIManager::onClickButton(SceneObject& button) {
    AudioControlService::Instance().playSe(PRESS_SE, PRESS_VOLUME);
    const std::string& name = button.name();
    if (name == VIEW_MODE_PANEL) {
        PlayState::changeState(STATE::NONE);
        _viewMode(false);
        BrellAD::ADService::Instance().showInterstitial(VIEW_MODE_INTERSTITIAL);
        return;
    }
    if (name == AD_BUTTON) {
        if (rewards) rewards->_showAdVideo();
        return;
    }
    if (name == REVIEW_BUTTON) {
        if (rewards) rewards->_review();
        return;
    }
    if (!freePlay()) return;
    if (name == FOOD_BUTTON) {
        if (foodManager) foodManager->postFood();
    } else if (name == CLEAN_BUTTON) {
        if (waterManager) waterManager->execClean();
    } else if (!_canOpenMode()) {
        return;
    } else if (name == LAYOUT_BUTTON) {
        switchLayoutMode(true);
    } else if (name == VIEW_BUTTON) {
        PlayState::changeState(STATE::WAIT);
        _viewMode(true);
    } else if (name == CONFIG_BUTTON) {
        PlayState::changeState(STATE::WAIT);
        if (configMenu) configMenu->_config();
    } else if (name == PICTURE_BUTTON) {
        if (rewards) rewards->_pictureAndTweet();
    }
}

// A mode opened while a dialog is on screen, waiting or on its way would have that dialog's
// answer end the mode's WAIT (the first launch's welcome comes 1.5 s after the boot).
bool GrowUIManager::_canOpenMode() const {
    auto* dialogs = context().scene().findOf<DialogManager>();
    return !dialogs || !dialogs->busy();
}

void GrowUIManager::switchLayoutMode(bool is_layout) {
    PlayState::changeState(is_layout ? STATE::WAIT : STATE::NONE);
    PlayState::changeLayoutState(is_layout ? PlayState::LAYOUT_STATE::EDIT : PlayState::LAYOUT_STATE::NONE);
    if (is_layout)
        platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::LAYOUT_MODE);
    _setActive(statusView, !is_layout);
    _setActive(buttonView, !is_layout);
    _setActive(animal, !is_layout);
    _setActive(layoutMenuView, is_layout);
    _setActive(sortPanel, false);
}

void GrowUIManager::_viewMode(bool on) {
    _setActive(statusView, !on);
    _setActive(buttonView, !on);
    _setActive(viewModePanel, on);
}

void GrowUIManager::_setActive(const Ref<SceneObject>& obj, bool active) {
    if (obj) obj->setActive(active);
}

void GrowUIManager::onGrow(const platform::Notification&) {
    _renderStatusView();
    if (rewards) rewards->_renderButtonView();
}

void GrowUIManager::onChangePoint(const platform::Notification&) {
    if (pointModel)
        Brell::GoogleAnalyticsService::Instance().SendEvent(EVENT_CHANGE_POINT, pointModel->param.point,
                                                            "label");
    _renderStatusView();
}

void GrowUIManager::_renderStatusView() {
    if (!growModel) return;
    const GrowModel::Param& p = growModel->param;
    auto& strings = StringManager::Instance();
    const std::string unit = strings.get("SIZE_UNIT");
    if (nameTextUI) nameTextUI->text = p.name + " (" + FloatText::oneDecimal(p.size) + unit + ")";
    if (daysTextUI) daysTextUI->text = std::to_string(p.days) + strings.get("UI_STATUS_DAYS");
    if (sizeTextUI) sizeTextUI->text = FloatText::defaultText(p.size) + unit;
    if (fullnessTextUI) fullnessTextUI->text = percent(p.fullness);
    if (cleanessTextUI) cleanessTextUI->text = percent(p.cleaness);
    if (fullnessSlider) fullnessSlider->setValue(p.fullness / 100);
    if (cleannessSlider) cleannessSlider->setValue(p.cleaness / 100);
    if (!pointModel) return;
    int point = pointModel->param.point;
    if (pointTextUI) pointTextUI->text = std::to_string(point) + strings.get("POINT");
    _beatPoints(point);
}

// The points label beats when the balance has grown since it was last shown.
void GrowUIManager::_beatPoints(int point) {
    bool gained = _shownPoint && point > *_shownPoint;
    _shownPoint = point;
    UIBeat* beat = pointTextUI ? pointTextUI->object().get<UIBeat>() : nullptr;
    if (gained && beat) beat->PursueGoBack();
}

void GrowUIManager::onDie(const platform::Notification&) {
    PlayState::changeState(STATE::WAIT);
    _mournedAnimal = Ref<SceneObject>(context().scene().find("Animal"));
    _setActive(_mournedAnimal, false);
    auto* dialogs = context().scene().findOf<DialogManager>();
    if (!dialogs) {
        context().log().error("DialogManager is nothing");
        return;
    }
    DialogManager::Param param = DialogManager::createParam();
    param.title = StringManager::Instance().get("MESSAGE_IS_DEAD", growModel ? growModel->param.name : "");
    param.callback = {*this, [this](const std::string&) { _onDeadAnswer(); }};
    dialogs->add(std::move(param));
}

void GrowUIManager::_onDeadAnswer() {
    if (growModel) growModel->init();
    _setActive(_mournedAnimal, true);
    PlayState::endDialogWait();
}
