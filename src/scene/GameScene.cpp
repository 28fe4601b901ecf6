#include "scene/GameScene.h"

#include "animal/AnimalController.h"
#include "animal/GestureManager.h"
#include "animal/TapEffect.h"
#include "care/FoodManager.h"
#include "care/WaterManager.h"
#include "catalog/MasterService.h"
#include "catalog/SupplyService.h"
#include "catalog/UserItemModel.h"
#include "core/AppConfig.h"
#include "core/Define.h"
#include "game/GameService.h"
#include "growth/GrowModel.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/RectTransform.h"
#include "points/BonusAnimalManager.h"
#include "points/PointModel.h"
#include "points/RewardManager.h"
#include "points/TreasureManager.h"
#include "scene/AdSettingTemplate.h"
#include "scene/BackgroundTemplate.h"
#include "scene/BonusAnimalTemplate.h"
#include "scene/BubbleTemplate.h"
#include "scene/DecorationTemplate.h"
#include "scene/DialogViewTemplate.h"
#include "scene/FoodTemplate.h"
#include "scene/HouseAdTemplates.h"
#include "scene/LayoutControls.h"
#include "scene/LayoutDBTemplate.h"
#include "scene/LightTemplate.h"
#include "scene/MainScreen.h"
#include "scene/NameInputPanelTemplate.h"
#include "scene/PushNotificationTemplate.h"
#include "scene/SceneManagers.h"
#include "scene/ShopPanels.h"
#include "scene/ShopRowTemplates.h"
#include "scene/TankObjects.h"
#include "scene/TickerStripTemplate.h"
#include "scene/TreasureTemplate.h"
#include "screens/ScreenCoverage.h"
#include "screens/TutorialManager.h"
#include "services/ad/ADService.h"
#include "services/ad/HouseAdNetwork.h"
#include "services/ad/NetCWrapper.h"
#include "services/ad/NetFWrapper.h"
#include "services/notice/ServerNotifyModel.h"
#include "ui/DialogManager.h"
#include "ui/SaveFailureDialog.h"
#include "ui/SettingModel.h"
#include "ui/TickerManager.h"
#include "ui/UnreadableSaveDialog.h"

namespace marlo {

using platform::Context;
using platform::SceneObject;

namespace {

template <class T>
T& manager(Context& ctx, const char* name) {
    return ctx.scene().create(name).add<T>();
}

// Handed what it works with before its creation step.
template <class T, class Init>
T& manager(Context& ctx, const char* name, Init init) {
    return ctx.scene().create(name).add<T>(init);
}

SceneObject& canvas(Context& ctx, const char* name, int sortOrder, SceneObject* parent = nullptr) {
    SceneObject& obj = ctx.scene().create(name, parent);
    obj.add<platform::Canvas>([sortOrder](platform::Canvas& c) { c.sortOrder = sortOrder; });
    return obj;
}

void registerTemplates(Context& ctx) {
    DialogViewTemplate::registerIn(ctx.templates());
    TickerStripTemplate::registerIn(ctx.templates());
    FoodTemplate::registerIn(ctx.templates());
    LayoutDBTemplate::registerIn(ctx.templates());
    BackgroundTemplate::registerIn(ctx.templates());
    LightTemplate::registerIn(ctx.templates());
    BubbleTemplate::registerIn(ctx.templates());
    AdSettingTemplate::registerIn(ctx.templates());
    HouseAdTemplates::registerIn(ctx.templates());
    PushNotificationTemplate::registerIn(ctx.templates());
    DecorationTemplate::registerIn(ctx.templates());
    ShopRowTemplates::registerIn(ctx.templates());
    BonusAnimalTemplate::registerIn(ctx.templates());
    TreasureTemplate::registerIn(ctx.templates());
    NameInputPanelTemplate::registerIn(ctx.templates());
}

void buildWorld(Context& ctx, SceneManagers& made) {
    TankObjects::camera(ctx);
    made.animal = &TankObjects::animal(ctx);
    made.animalController = &made.animal->add<AnimalController>();
}

// The splash where a finger touches the glass.
void buildTapEffect(Context& ctx) {
    SceneObject& obj = ctx.scene().create("TapEffect");
    auto& emitter = obj.add<platform::ParticleEmitter>([](platform::ParticleEmitter& e) {
        e.setSortingLayerName("Effect");
        e.startSize = 1;
        e.endSize = 1.6f;
        e.minSpeed = e.maxSpeed = 0;
    });
    obj.add<TapEffect>([&](TapEffect& t) {
        t.tapEffect = platform::Ref<platform::ParticleEmitter>(&emitter);
        t._camera = platform::Ref<platform::Camera>(platform::Camera::main(ctx));
    });
}

// The cleaning's fade: above the game's screens, below the tickers that report the result.
SceneObject& buildCleanCanvas(Context& ctx) {
    SceneObject& clean = canvas(ctx, WaterManager::CLEAN_CANVAS, 80);
    // Nothing below answers the keys while it fades either.
    clean.add<platform::KeyLayer>();
    SceneObject& panel = ctx.scene().create(WaterManager::PANEL, &clean);
    panel.add<platform::RectTransform>([](platform::RectTransform& rt) { rt.stretch(); });
    // Starts clear, so the fade goes from the tank to black; it also keeps taps off the tank.
    panel.add<platform::Image>([](platform::Image& i) { i.color = platform::Color(0, 0, 0, 0); });
    return clean;
}

// Network C on the desktop is the game's own house network; ids come from the account set.
void buildAdvertising(Context& ctx) {
    BrellAD::NetCWrapper::setSdk(
        std::make_shared<BrellAD::HouseAdNetwork>(Define::HOUSE_VIDEO(), Define::HOUSE_VIDEO_SECONDS()));
    manager<BrellAD::ADService>(ctx, "ADService").adsetting_templates = {AdSettingTemplate::PATH};
}

// The player's settings, which the configuration menu reads.
void buildSettings(Context& ctx, SceneManagers& made) {
    SceneObject& models = ctx.scene().create("Models");
    made.settings = &ctx.scene().create("SettingModel", &models).add<SettingModel>();
}

void buildCanvases(Context& ctx, SceneManagers& made) {
    made.canvas = &canvas(ctx, "Canvas", 0);
    // Dialogs go under the first "DialogCanvas" in creation order: the top one, above the
    // ticker strips of "Canvases/DialogCanvas".
    canvas(ctx, "DialogCanvas", 100);
    SceneObject& canvases = ctx.scene().create("Canvases");
    made.tickerCanvas = &canvas(ctx, "DialogCanvas", 90, &canvases);
    made.cleanCanvas = &buildCleanCanvas(ctx);
}

// The catalogue and the owned items are read by everything that follows; the game does not
// start without its catalogue.
void buildModels(Context& ctx, SceneManagers& made) {
    manager<MasterService>(ctx, "MasterService").requireLoaded();
    made.items = &manager<UserItemModel>(ctx, "UserItemModel");
    made.grow = &manager<GrowModel>(ctx, "GrowModel");
    made.points = &manager<PointModel>(ctx, "PointModel");
    made.supply = &manager<Pelk::SupplyService>(
        ctx, "SupplyService", [&made](Pelk::SupplyService& supply) { supply.pointModel = made.points; });
    made.layout = &manager<LayoutManager>(
        ctx, "LayoutManager", [&made](LayoutManager& layout) { layout.userItemModel = made.items; });
    manager<GestureManager>(ctx, "GestureManager");
    made.food = &manager<FoodManager>(ctx, "FoodManager", [&made](FoodManager& food) {
        food.animal = made.animal;
        food.growModel = made.grow;
        food.pointModel = made.points;
    });
}

void buildCare(Context& ctx, SceneManagers& made) {
    auto& ticker = manager<Pelk::TickerManager>(
        ctx, "TickerManager", [&made](Pelk::TickerManager& t) { t.canvas = made.tickerCanvas; });
    made.ticker = &ticker;
    BrellAD::NetFWrapper::state().ticker = {ticker, [&ticker](const std::string& m) { ticker.add(m); }};
    made.water = &manager<WaterManager>(ctx, "WaterManager", [&made](WaterManager& water) {
        water.growModel = made.grow;
        water.pointModel = made.points;
        water.tickerManager = made.ticker;
        water.cleanCanvas = made.cleanCanvas;
    });
    buildAdvertising(ctx);
    // The main screen asks the share reward whether sharing pays.
    made.rewards = &manager<RewardManager>(ctx, "RewardManager", [&made](RewardManager& rewards) {
        rewards.pointModel = made.points;
        rewards.tickerManager = made.ticker;
    });
}

// The visitors and the chests pay into the wallet; a chest's video is asked for by a dialog,
// whose queue comes later.
void buildSurprises(Context& ctx, SceneManagers& made) {
    manager<BonusAnimalManager>(ctx, "BonusAnimalManager", [&made](BonusAnimalManager& visitors) {
        visitors.pointModel = made.points;
        visitors.tickerManager = made.ticker;
    });
    made.chests = &manager<TreasureManager>(
        ctx, "TreasureManager", [&made](TreasureManager& chests) { chests.pointModel = made.points; });
}

// What parts made before their collaborators use from their start steps on: handed once the scene
// stands, before the first start, as a look-up in a start step would have found them.
void handOverLater(const SceneManagers& made) {
    AnimalController& animal = *made.animalController;
    animal.growModel = made.grow;
    animal.foodManager = made.food;
    animal.layoutManager = made.layout;
    made.food->tickerManager = made.ticker;
    made.items->tickerManager = made.ticker;
    made.supply->tickerManager = made.ticker;
    made.chests->dialogManager = made.dialogs;
    GameService& game = *made.game;
    game.growModel = made.grow;
    game.dialogManager = made.dialogs;
    game.tickerManager = made.ticker;
    game.pointModel = made.points;
}

}  // namespace

// Start steps run in creation order, so the order below is the boot order (see README.md here).
void GameScene::build(Context& ctx) {
    // The settings, with the player's config.json over them, are read (or refused) at boot, not
    // on the first use of one of them.
    AppConfig::get();
    registerTemplates(ctx);
    SceneManagers made;
    buildWorld(ctx, made);
    buildTapEffect(ctx);
    buildCanvases(ctx, made);
    MainScreen::buildViews(ctx, made);
    buildModels(ctx, made);
    buildCare(ctx, made);
    buildSettings(ctx, made);
    MainScreen::buildManager(ctx, made);
    auto& notices = manager<ServerNotifyModel>(ctx, "ServerNotifyModel");
    buildSurprises(ctx, made);
    made.game = &manager<GameService>(ctx, "GameService");
    made.dialogs = &manager<DialogManager>(ctx, "DialogManager");
    manager<SaveFailureDialog>(ctx, "SaveFailureDialog");
    manager<UnreadableSaveDialog>(ctx, "UnreadableSaveDialog");
    // It registers for "onBoot" when it is made, before any start.
    manager<TutorialManager>(ctx, "TutorialManager", [&made, &notices](TutorialManager& tutorial) {
        tutorial.growModel = made.grow;
        tutorial.serverNotifyModel = &notices;
        tutorial.pointModel = made.points;
        tutorial.dialogManager = made.dialogs;
    });
    // The layout's controls and the shop find the dialog queue when they are made.
    ShopPanels::build(ctx, made);
    LayoutControls::build(ctx, made);
    manager<ScreenCoverage>(ctx, "ScreenCoverage");
    handOverLater(made);
}

}  // namespace marlo
