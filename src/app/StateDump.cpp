#include "app/StateDump.h"

#include "core/GameService.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "points/PointModel.h"
#include "services/AudioControlService.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/TickerManager.h"

namespace marlo {

namespace {

nlohmann::json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

void addDialogs(platform::Context& ctx, nlohmann::json& out) {
    auto* dialogs = ctx.scene().findOf<DialogManager>();
    if (!dialogs) return;
    out["dialogs_waiting"] = dialogs->waitingCount();
    DialogUI* window = dialogs->window();
    if (!window) {
        out["dialog"] = nullptr;
        return;
    }
    nlohmann::json buttons = nlohmann::json::array();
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
    if (!audio) return;
    auto track = audio->currentBgm();
    out["bgm"] = {{"track", track ? nlohmann::json(*track) : nlohmann::json(nullptr)},
                  {"muted", audio->isMuteBgm()}};
    out["se_muted"] = audio->isMuteSe();
    out["sounds"] = audio->takePlayedSe();
}

}  // namespace

nlohmann::json StateDump::build(platform::Context& ctx) {
    nlohmann::json out;
    out["time"] = ctx.time().time();
    out["frame"] = ctx.time().frameCount();
    if (ctx.scene().findOf<GameService>()) {
        out["state"] = static_cast<int>(GameService::state());
        out["layout_state"] = static_cast<int>(GameService::layout_state());
    }
    addDialogs(ctx, out);
    addTickers(ctx, out);
    addAudio(ctx, out);
    if (auto* wallet = ctx.scene().findOf<PointModel>()) out["point"] = wallet->param.point;
    if (auto* grow = ctx.scene().findOf<GrowModel>()) {
        const GrowModel::Param& p = grow->param;
        out["grow"] = {{"name", p.name},         {"days", p.days},         {"size", p.size},
                       {"fullness", p.fullness}, {"cleaness", p.cleaness}, {"is_dead", p.is_dead}};
    }
    return out;
}

}  // namespace marlo
