/*
 * Takes a snapshot of the running game as one JSON object. The build method writes the clock
 * first, then passes the same object through the helpers, each of which looks its component up in
 * the scene and adds its own keys. A component that does not exist yet mostly means its keys are
 * left out, so a reader must tell an absent key from a null one. Sound is the exception and is
 * reported as silence.
 */
#include "app/StateDump.h"

#include "animal/AnimalController.h"
#include "care/Food.h"
#include "care/FoodManager.h"
#include "game/GameService.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "points/PointModel.h"
#include "services/AudioControlService.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/TickerManager.h"

namespace marlo {

namespace {

// A missing text becomes null while an empty one stays "", so the two can be told apart in the
// dump.
nlohmann::json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

// There are three outcomes: without a manager neither key is written, with a manager but no window
// "dialog" is null beside the waiting count, and with a window it is an object.
void addDialogs(platform::Context& ctx, nlohmann::json& out) {
    auto* dialogs = ctx.scene().findOf<DialogManager>();
    if (!dialogs) return;
    out["dialogs_waiting"] = dialogs->waitingCount();
    DialogUI* window = dialogs->window();
    if (!window) {
        out["dialog"] = nullptr;
        return;
    }
    // Made as an array explicitly, because a default JSON value is null and a window without
    // buttons should give [].
    nlohmann::json buttons = nlohmann::json::array();
    // A button without a label still takes its place, as "", so positions here match those in the
    // window's own list.
    for (auto* button : window->buttons())
        buttons.push_back(button->label() ? button->label()->text : "");
    out["dialog"] = {{"title", optionalText(window->title())},
                     {"message", optionalText(window->message())},
                     {"buttons", buttons},
                     {"cancel_index", window->cancelIndex()}};
}

void addTickers(platform::Context& ctx, nlohmann::json& out) {
    auto* tickers = ctx.scene().findOf<Pelk::TickerManager>();
    if (!tickers) return;
    nlohmann::json strips = nlohmann::json::array();
    for (const auto& s : tickers->strips())
        strips.push_back({{"text", s.text}, {"row", s.row}, {"state", s.state}});
    out["tickers"] = strips;
    out["ticker_queue"] = tickers->queueLength();
}

void addAudio(platform::Context& ctx, nlohmann::json& out) {
    auto* audio = ctx.scene().findOf<AudioControlService>();
    if (!audio) {
        // Nothing has made a sound yet: silence, nothing muted.
        out["bgm"] = {{"track", nullptr}, {"muted", false}};
        out["se_muted"] = false;
        out["sounds"] = nlohmann::json::array();
        return;
    }
    auto track = audio->currentBgm();
    out["bgm"] = {{"track", track ? nlohmann::json(*track) : nlohmann::json(nullptr)},
                  {"muted", audio->isMuteBgm()}};
    out["se_muted"] = audio->isMuteSe();
    out["sounds"] = audio->takePlayedSe();
}

void addAnimal(platform::Context& ctx, nlohmann::json& out) {
    // Found also while it is hidden off the view.
    platform::SceneObject* animal = nullptr;
    for (platform::SceneObject* obj : ctx.scene().objects()) {
        // One marked destroyed is passed over, so a live object with the same tag further on can
        // still be picked.
        if (obj->tag() == "Player" && !obj->destroyed()) {
            animal = obj;
            break;
        }
    }
    if (!animal) return;
    auto* c = animal->get<AnimalController>();
    platform::Vector3 p = animal->transform().position(), s = animal->transform().localScale();
    // The object's own presence decides whether "animal" appears. Without a controller the state
    // is "" and the order 0, and the position is still given.
    out["animal"] = {{"active", animal->activeInHierarchy()},
                     {"state", c ? c->stateName() : ""},
                     {"x", p.x},
                     {"y", p.y},
                     {"order", c ? c->getSortingOrder() : 0},
                     {"scale_x", s.x},
                     {"scale_y", s.y}};
}

void addFood(platform::Context& ctx, nlohmann::json& out) {
    auto* manager = ctx.scene().findOf<FoodManager>();
    if (!manager) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& ref : manager->getFoodList()) {
        platform::SceneObject* piece = ref.get();
        // A reference whose piece is gone is skipped, so this list can be shorter than the
        // manager's.
        if (!piece) continue;
        auto* food = piece->get<Food>();
        auto* r = piece->get<platform::SpriteRenderer>();
        platform::Vector3 p = piece->transform().position();
        list.push_back({{"x", p.x},
                        {"y", p.y},
                        {"value", food ? food->param.value : 0.0f},
                        {"order", r ? r->sortingOrder : 0}});
    }
    out["food"] = list;
}

}  // namespace

nlohmann::json StateDump::build(platform::Context& ctx) {
    nlohmann::json out;
    out["time"] = ctx.time().time();
    out["frame"] = ctx.time().frameCount();
    // The states are read through static calls; the lookup just makes sure the service is in the
    // scene before they are reported. Both go out as plain numbers.
    if (ctx.scene().findOf<GameService>()) {
        out["state"] = static_cast<int>(GameService::state());
        out["layout_state"] = static_cast<int>(GameService::layout_state());
    }
    addDialogs(ctx, out);
    addTickers(ctx, out);
    addAudio(ctx, out);
    addAnimal(ctx, out);
    // Written on every dump, whatever the scene holds.
    out["opened_urls"] = ctx.device().takeOpenedURLs();
    addFood(ctx, out);
    if (auto* wallet = ctx.scene().findOf<PointModel>()) out["point"] = wallet->param.point;
    if (auto* grow = ctx.scene().findOf<GrowModel>()) {
        const GrowModel::Param& p = grow->param;
        out["grow"] = {{"name", p.name},         {"days", p.days},         {"size", p.size},
                       {"fullness", p.fullness}, {"cleaness", p.cleaness}, {"is_dead", p.is_dead}};
    }
    return out;
}

}  // namespace marlo
