#include "app/GameSession.h"

#include "app/BackendFactory.h"
#include "app/DesktopReminders.h"
#include "scene/GameScene.h"

namespace marlo {

GameSession::GameSession(Settings settings) : settings_(std::move(settings)) {}

GameSession::~GameSession() = default;

void GameSession::makeContext(std::optional<int64_t> clockTicks) {
    platform::ContextOptions o;
    o.backend = settings_.backend;
    o.assetRoots = {settings_.assets};
    o.dataFolder = settings_.dataDir;
    o.language = settings_.language;
    o.seed = settings_.seed;
    o.echoLog = settings_.echoLog;
    ctx_.reset();
    ctx_ = std::make_unique<platform::Context>(o);
    if (clockTicks) ctx_->clock().setManual(*clockTicks);
    if (settings_.tzOffsetMinutes) ctx_->clock().setFixedOffset(*settings_.tzOffsetMinutes);
    if (settings_.openBrowser) BackendFactory::installDevice(ctx_->device());
    if (settings_.desktopNotifications) DesktopReminders::install(*ctx_);
}

void GameSession::boot(float dt) {
    std::optional<int64_t> start = settings_.nowTicks;
    if (!start && settings_.manualClock) start = platform::DeviceClock().utcTicks();
    makeContext(start);
    GameScene::build(*ctx_);
    frame(dt);
}

void GameSession::leave() {
    if (!ctx_->paused()) ctx_->setPaused(true);
}

void GameSession::relaunch(float dt) {
    std::optional<int64_t> now;
    if (ctx_->clock().manual()) now = ctx_->clock().utcTicks();
    makeContext(now);
    GameScene::build(*ctx_);
    frame(dt);
}

}  // namespace marlo
