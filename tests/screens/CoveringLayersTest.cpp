#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTree.h"
#include "points/PointModel.h"
#include "points/Treasure.h"
#include "points/TreasureManager.h"
#include "screens/GrowUIManager.h"
#include "screens/MainScreenRewards.h"
#include "screens/MainScreenRun.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

namespace {

using marlo::test::MainScreenRun;
using nlohmann::json;
using platform::Vector2;
using UI = GrowUIManager;

const std::vector<std::string> ROW_KEYS = {"f", "c", "l", "v", "o", "p", "a"};

std::string text(const char* id) {
    return StringManager::Instance().get(id);
}

// What would move if something behind the layer answered: food, the states, the dialogs, the
// points, the videos, the shop.
json behind(MainScreenRun& run) {
    json d = run.dump();
    return {{"food", d["food"].size()},        {"state", d["state"]},
            {"layout", d["layout_state"]},     {"dialog", d["dialog"]},
            {"waiting", d["dialogs_waiting"]}, {"point", d["point"]},
            {"videos", d["ads"]["videos"]},    {"shop", d["layout"]["state"]}};
}

void key(MainScreenRun& run, const std::string& name) {
    run.ctx().input().feedKeyDown(name);
    run.t.frames(1);
    run.ctx().input().feedKeyUp(name);
    run.t.frames(1);
}

void tap(MainScreenRun& run, Vector2 at) {
    run.ctx().input().feedPointerDown(at);
    run.t.frames(1);
    run.ctx().input().feedPointerUp(at);
    run.t.frames(1);
}

// Where each button of the row is in free play.
std::map<std::string, Vector2> rowPlaces(MainScreenRun& run) {
    std::map<std::string, Vector2> places;
    for (const char* name : UI::ROW_BUTTONS) {
        platform::SceneObject* obj = run.ctx().scene().find(name);
        auto node = obj && obj->activeInHierarchy() ? platform::UiTree::nodeOf(*obj) : std::nullopt;
        if (node) places[name] = node->screenBounds().center();
    }
    return places;
}

void openChestOffer(MainScreenRun& run) {
    platform::SceneObject* chest = run.ctx().instantiate(TreasureManager::TREASURE_TEMPLATE);
    ASSERT_NE(chest, nullptr);
    chest->transform().setPosition({-2, -2, 0});
    auto* treasure = chest->get<Treasure>();
    // What the chests' manager hands each chest it drops.
    treasure->pointModel = &run.find<PointModel>();
    treasure->dialogManager = &run.find<DialogManager>();
    treasure->is_ground = true;
    tap(run, platform::Camera::main(run.ctx())->worldToScreenPoint(chest->transform().position()));
}

struct Layer {
    const char* what;
    std::function<void(MainScreenRun&)> open;
    // What the layer's own buttons answer: taps where the row was (the layout menu in its place,
    // the shop's rows, the view mode's panel), and V too (the panel leaves the view mode).
    enum class Own { NOTHING, TAPS, TAPS_AND_V } own = Own::NOTHING;
};

const Layer LAYERS[] = {
    {"a plain dialog", [](MainScreenRun& r) { r.find<DialogManager>().add(DialogManager::Param{}); }},
    {"the video offer", [](MainScreenRun& r) { r.press(UI::AD_BUTTON); }},
    {"the quit dialog", [](MainScreenRun& r) { key(r, "back"); }},
    {"the configuration menu", [](MainScreenRun& r) { r.press(UI::CONFIG_BUTTON); }},
    {"the start-over question",
     [](MainScreenRun& r) {
         r.press(UI::CONFIG_BUTTON);
         r.answer(text("UI_CONFIG_RESET"));
     }},
    {"the clear-all question",
     [](MainScreenRun& r) {
         r.press(UI::LAYOUT_BUTTON);
         r.press("UndoButton");
     }},
    {"the chest's offer", openChestOffer},
    {"the house video card",
     [](MainScreenRun& r) {
         r.t.seconds(1.1);
         r.press(UI::AD_BUTTON);
         r.answer(DialogManager::OK);
     }},
    {"the cleaning fade", [](MainScreenRun& r) { r.press(UI::CLEAN_BUTTON); }},
    {"the naming panel",
     [](MainScreenRun& r) {
         r.press(UI::CONFIG_BUTTON);
         r.answer(text("UI_CONFIG_CANGENAME"));
         r.t.frames(2);
         // Out of the field, so the keys meet the gate rather than the typing.
         r.ctx().events().focus(nullptr);
     }},
    {"the view mode", [](MainScreenRun& r) { r.press(UI::VIEW_BUTTON); }, Layer::Own::TAPS_AND_V},
    {"the picture mode", [](MainScreenRun& r) { r.find<MainScreenRewards>().screenShotMode(true); },
     Layer::Own::TAPS_AND_V},
    {"the layout mode", [](MainScreenRun& r) { r.press(UI::LAYOUT_BUTTON); }, Layer::Own::TAPS},
    {"the shop",
     [](MainScreenRun& r) {
         r.press(UI::LAYOUT_BUTTON);
         r.press("ShopButton");
         r.t.seconds(0.5);
     },
     Layer::Own::TAPS},
};

// Whatever covers the main screen, no key of the row and no tap at a row button's place makes
// anything behind it act: no food, no cleaning, no mode, no dialog, no points, no video.
TEST(CoveringLayersTest, NothingBehindALayerAnswersAKeyOrATap) {
    for (const Layer& layer : LAYERS) {
        SCOPED_TRACE(layer.what);
        MainScreenRun run;
        std::map<std::string, Vector2> places = rowPlaces(run);
        ASSERT_FALSE(places.empty());
        layer.open(run);
        run.t.frames(30);
        ASSERT_NE(platform::EventSystem::topLayer(platform::UiTree::collect(run.ctx())), nullptr)
            << "on screen";
        json before = behind(run);
        run.dump();  // the sounds so far
        for (const std::string& k : ROW_KEYS) {
            if (k != "v" || layer.own != Layer::Own::TAPS_AND_V) key(run, k);
        }
        for (const auto& [name, at] : places) {
            if (layer.own == Layer::Own::NOTHING) tap(run, at);
        }
        json sounds = run.dump()["sounds"];
        EXPECT_EQ(behind(run), before);
        for (const char* effect : {UI::PRESS_SE, "faucet02"})
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), effect), 0) << effect << " in " << sounds;
    }
}

}  // namespace
