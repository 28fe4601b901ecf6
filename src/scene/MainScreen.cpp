#include "scene/MainScreen.h"

#include "care/FoodManager.h"
#include "care/WaterManager.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcuts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/Text.h"
#include "points/PointModel.h"
#include "points/RewardManager.h"
#include "scene/MainScreenButtons.h"
#include "scene/MainScreenStatus.h"
#include "scene/SceneManagers.h"
#include "scene/UiParts.h"
#include "screens/ConfigMenu.h"
#include "screens/GrowUIManager.h"
#include "screens/MainScreenRewards.h"
#include "ui/SettingModel.h"
#include "ui/TextStringReplacer.h"
#include "ui/TickerManager.h"
#include "ui/UIFadeAlpha.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using UI = GrowUIManager;

namespace {

// Where the button row was, so that it hides nothing of the tank.
constexpr float HINT_Y = MainScreenButtons::MARGIN + 16;
constexpr Color HINT_BACKING = Color::hex(0x0A2238, 0.6f);

// The whole screen is one button back to free play, with a hint that breathes.
void buildViewModePanel(SceneObject& canvas) {
    SceneObject& panel = UiParts::stretched(canvas, UI::VIEW_MODE_PANEL);
    panel.add<platform::Image>([](platform::Image& i) { i.color = Color::clear(); });
    auto& back = panel.add<platform::Button>();
    // Enter and the back key come back to free play as a tap does.
    panel.add<platform::KeyLayer>([&](platform::KeyLayer& k) {
        k.defaultButton = platform::Ref<platform::Button>(&back);
        k.cancelButton = platform::Ref<platform::Button>(&back);
    });
    // A dark pill under the hint keeps it readable over the bright water near the surface.
    UiParts::panel(UiParts::pinned(panel, "HintBacking", {0.5f, 0}, {0, HINT_Y}, {400, 60}), HINT_BACKING,
                   30);
    SceneObject& hint = UiParts::pinned(panel, "Hint", {0.5f, 0}, {0, HINT_Y}, {380, 44});
    UiParts::label(hint, 26, true, Color::hex(0xFFFFFF, 0.95f)).wrap = false;
    hint.add<TextStringReplacer>([](TextStringReplacer& r) { r.string_key = "UI_VIEW_MODE_HINT"; });
    hint.add<UIFadeAlpha>([](UIFadeAlpha& f) {
        f.TriggerType = UIAnimationBehaviour::TriggerTypes::EveryTime;
        f.Duration = 3.2f;
        f.FromAlpha = 0.95f;
        f.ToAlpha = 0.8f;
    });
    panel.setActive(false);
}

// Filled by the layout mode's own controls.
SceneObject& buildLayoutPanels(platform::Context& ctx, SceneObject& canvas) {
    UiParts::stretched(canvas, "LayoutMenuView").setActive(false);
    SceneObject& sort = ctx.scene().create(MainScreen::SORT_CANVAS);
    sort.add<platform::Canvas>([](platform::Canvas& c) { c.sortOrder = 1; });
    UiParts::stretched(sort, "Container").setActive(false);
    return sort;
}

}  // namespace

void MainScreen::buildViews(platform::Context& ctx, SceneManagers& made) {
    SceneObject& canvas = *made.canvas;
    MainScreenStatus::buildCommonView(canvas);
    MainScreenStatus::buildStatusView(canvas);
    MainScreenButtons::build(canvas);
    buildViewModePanel(canvas);
    made.sortCanvas = &buildLayoutPanels(ctx, canvas);
}

void MainScreen::buildManager(platform::Context& ctx, SceneManagers& made) {
    SceneObject& obj = ctx.scene().create("GrowUIManager");
    // Its parts first: the main screen finds them when it wakes.
    obj.add<ConfigMenu>([&made](ConfigMenu& menu) {
        menu.settingModel = made.settings;
        menu.growModel = made.grow;
        menu.canvas = made.canvas;
    });
    obj.add<MainScreenRewards>([&made](MainScreenRewards& rewards) {
        rewards.canvas = made.canvas;
        rewards.growModel = made.grow;
        rewards.pointModel = made.points;
        rewards.tickerManager = made.ticker;
        rewards.rewardManager = made.rewards;
    });
    made.mainScreen = &obj.add<GrowUIManager>([&made](GrowUIManager& main) {
        main.canvas = made.canvas;
        main.sortPanel = made.sortCanvas->findChild("Container");
        main.animal = made.animal;
        main.growModel = made.grow;
        main.pointModel = made.points;
        main.foodManager = made.food;
        main.waterManager = made.water;
        main.tickerManager = made.ticker;
    });
    // The desktop's keys press the row's buttons; V again leaves the view mode as a tap would.
    obj.add<platform::ButtonShortcuts>([](platform::ButtonShortcuts& keys) {
        keys.shortcuts = {{"f", {UI::FOOD_BUTTON}},   {"c", {UI::CLEAN_BUTTON}},
                          {"l", {UI::LAYOUT_BUTTON}}, {"v", {UI::VIEW_BUTTON, UI::VIEW_MODE_PANEL}},
                          {"o", {UI::CONFIG_BUTTON}}, {"p", {UI::PICTURE_BUTTON}},
                          {"a", {UI::AD_BUTTON}}};
    });
}

}  // namespace marlo
