/*
 * Owns the platform context and runs the game scene in it. boot() and relaunch() take the same
 * path: a new context from the stored settings, the scene built into it, then one frame. There is
 * no context until boot() has run, so the other methods and ctx() need it first.
 */
#include "app/GameSession.h"

#include <thread>

#include "app/BackendFactory.h"
#include "platform/backend/Backend.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/DesktopShareSheet.h"
#include "platform/sdk/LocalNotificationScheduler.h"
#include "scene/GameScene.h"

namespace marlo {

namespace {
// Shared pictures land in the player's pictures folder as "Marlo 2026-01-31 09.05.00.png".
constexpr const char* SHARED_PICTURE_NAME = "Marlo";
}  // namespace

GameSession::GameSession(Settings settings) : settings_(std::move(settings)) {}

GameSession::~GameSession() = default;

void GameSession::makeContext(std::optional<int64_t> clockTicks) {
    platform::ContextOptions o;
    o.backend = settings_.backend;
    o.assetRoots = {settings_.assets};
    o.dataFolder = settings_.dataDir;
    o.language = settings_.language;
    o.systemLanguage = settings_.systemLanguage;
    o.seed = settings_.seed;
    o.echoLog = settings_.echoLog;
    o.keepRecords = settings_.keepRecords;
    // The old context is destroyed before the next is constructed; assigning directly would have
    // both alive on one data folder for a while.
    ctx_.reset();
    ctx_ = std::make_unique<platform::Context>(o);
    if (clockTicks) ctx_->clock().setManual(*clockTicks);
    if (settings_.tzOffsetMinutes) ctx_->clock().setFixedOffset(*settings_.tzOffsetMinutes);
    if (settings_.openBrowser) BackendFactory::installDevice(ctx_->device());
    auto sheet = std::make_unique<platform::sdk::DesktopShareSheet>(ctx_->backend().clipboard(),
                                                                    ctx_->clock(), SHARED_PICTURE_NAME);
    sheet->folder = settings_.sharedPictures;
    ctx_->setShareSheet(std::move(sheet));
    // Runs last, so it finds the clock and device set up and can replace the share sheet installed
    // just above.
    if (settings_.platformServices) settings_.platformServices(*ctx_);
}

void GameSession::boot(float dt) {
    std::optional<int64_t> start = settings_.nowTicks;
    // An explicit start time wins. A manual clock without one starts at the present, and otherwise
    // start stays empty and the clock is not made manual.
    if (!start && settings_.manualClock) start = platform::DeviceClock().utcTicks();
    makeContext(start);
    GameScene::build(*ctx_);
    frame(dt);
}

void GameSession::frame(float dt) {
    // A paused game is not paced, even with a request in flight.
    if (settings_.paceRequests) pacing_.beforeFrame(!ctx_->paused() && ctx_->requestsInFlight(), dt);
    ctx_->runFrame(dt);
}

void GameSession::leave() {
    if (!ctx_->paused()) ctx_->setPaused(true);
}

void GameSession::finish() {
    using Clock = std::chrono::steady_clock;
    // One deadline covers both waits: if the reminders take 1500 ms, requests get the remaining
    // 500 ms.
    auto deadline = Clock::now() + FINISH_WAIT;
    if (!ctx_->localNotifications().finish(FINISH_WAIT))
        ctx_->log().warn("reminders: gave up waiting for the service manager after " +
                         std::to_string(FINISH_WAIT.count()) + " ms; the last reminders may be missing");
    while (ctx_->requestsInFlight() && Clock::now() < deadline) {
        // No frames run here, so the client is polled directly to let answers arrive.
        ctx_->http().poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void GameSession::relaunch(float dt) {
    std::optional<int64_t> now;
    // Read before makeContext() destroys the clock; a clock that is not manual passes on no time.
    if (ctx_->clock().manual()) now = ctx_->clock().utcTicks();
    makeContext(now);
    GameScene::build(*ctx_);
    frame(dt);
}

}  // namespace marlo
