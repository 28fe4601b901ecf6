/*
 * Owns the services of one game run, makes that run the current one on its thread and drives it
 * frame by frame. Construction remembers the context that was current and destruction puts it
 * back, so contexts on one thread nest and must end in reverse order. Preferences, the HTTP client
 * and the default notification scheduler are created on first use, and a frame polls network and
 * reminders only if they exist.
 */
#include "platform/core/Context.h"

#include <atomic>
#include <stdexcept>

#include "platform/audio/AudioSystem.h"
#include "platform/backend/Backend.h"
#include "platform/core/DumpFields.h"
#include "platform/desktop/InGameScheduler.h"
#include "platform/device/SystemLanguage.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/store/PreferenceStore.h"
#include "platform/timer/TimerManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {
// One per thread: a context made on one thread is not current on another.
thread_local Context* g_current = nullptr;

// Called while the members are being initialised, so a null backend throws before the audio system
// binds a reference to it.
Backend& required(Backend* backend) {
    if (!backend) throw std::invalid_argument("a context needs a backend");
    return *backend;
}
}  // namespace

Context::Context(const ContextOptions& options)
    : keepRecords_(options.keepRecords),
      resources_(options.assetRoots, log_),
      backend_(options.backend),
      routines_(time_),
      tweens_(std::make_unique<TweenManager>()),
      timers_(std::make_unique<TimerManager>()),
      physics_(std::make_unique<Physics2D>()),
      audio_(std::make_unique<AudioSystem>(required(options.backend))),
      events_(std::make_unique<EventSystem>()),
      dumpFields_(std::make_unique<DumpFields>()),
      capture_(std::make_unique<ScreenCapture>()),
      scene_(*this) {
    log_.setEcho(options.echoLog);
    log_.setKeepPending(keepRecords_);
    device_.setKeepOpened(keepRecords_);
    device_.language = options.language;
    device_.systemLanguage = options.systemLanguage.empty() ? SystemLanguage::fromLocale(options.language)
                                                            : options.systemLanguage;
    device_.dataFolder = options.dataFolder;
    random_.reseed(options.seed);
    if (!options.dataFolder.empty()) {
        // With an error code the call does not throw, so a folder that cannot be made does not
        // stop the run here.
        std::error_code ec;
        std::filesystem::create_directories(options.dataFolder, ec);
        log_.openFile((options.dataFolder / "marlo.log").string());
    }
    previous_ = g_current;
    // Done last, so a constructor that throws earlier leaves the thread's current context
    // untouched.
    g_current = this;
}

Context::~Context() {
    // The scene goes first, while the services still exist and this context is still current for
    // code that runs as its objects go.
    scene_.clear();
    g_current = previous_;
}

// One counter for all contexts and threads, handing out 0, 1, 2 and so on; being atomic, it gives
// no number twice to threads that ask together.
size_t Context::nextStaticsSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Context& Context::current() {
    if (!g_current) throw std::logic_error("no game context on this thread");
    return *g_current;
}

bool Context::hasCurrent() {
    return g_current != nullptr;
}

PreferenceStore& Context::prefs() {
    // The path is taken from the data folder at the first call; changing the folder later does not
    // rebuild the store.
    if (!prefs_)
        prefs_ = std::make_unique<PreferenceStore>(device_.dataFolder / PreferenceStore::FILE_NAME, log_);
    return *prefs_;
}

HttpClient& Context::http() {
    if (!http_) http_ = std::make_unique<HttpClient>();
    return *http_;
}

bool Context::requestsInFlight() const {
    // Asks without creating a client: no client means no requests.
    return http_ && http_->inFlight() > 0;
}

sdk::LocalNotificationScheduler& Context::localNotifications() {
    if (!notifications_) {
        notifications_ =
            std::make_unique<InGameScheduler>([this](const sdk::LocalNotificationScheduler::Channel*,
                                                     const sdk::LocalNotificationScheduler::Notification& n) {
                log_.info("notification due: " + n.title + ": " + n.text);
            });
    }
    return *notifications_;
}

// Replaces whichever scheduler is there, the default included. After a null one, the next
// localNotifications() makes the default again.
void Context::setLocalNotifications(std::unique_ptr<sdk::LocalNotificationScheduler> scheduler) {
    notifications_ = std::move(scheduler);
}

void Context::setShareSheet(std::unique_ptr<sdk::ShareSheet> sheet) {
    shareSheet_ = std::move(sheet);
}

// The order fixes what each step sees: UI events come before starts and updates, and starts before
// updates, so a component has started by its first update. Destroyed objects are flushed after the
// end-of-frame routines, and pending captures are written after that.
void Context::runFrame(float dt) {
    // clock_ gets the dt of every frame, time_ only that of frames that are not paused, so after a
    // pause reminders have moved on and game time has not.
    clock_.advance(dt);
    // In the background nothing of the game runs; only reminders kept in the game come due.
    if (paused_) {
        if (notifications_) notifications_->poll(clock_.utcTicks());
        return;
    }
    time_.advance(dt);
    events_->process(*this);
    scene_.runStarts();
    scene_.runUpdates();
    if (http_) http_->poll();
    if (notifications_) notifications_->poll(clock_.utcTicks());
    routines_.tick();
    tweens_->tick(dt);
    timers_->tick(dt);
    physics_->step(scene_);
    audio_->tick(dt);
    routines_.tickEndOfFrame();
    scene_.flushDestroyed();
    capture_->writePending(*this);
    // Closes the frame's input last, after everything above that may read it.
    input_.endFrame();
}

// The flag is set before the scene is told. Nothing compares it with the old value, so repeating a
// call sends the pause again.
void Context::setPaused(bool paused) {
    paused_ = paused;
    scene_.sendPause(paused);
}

DrawList Context::buildDrawList() {
    return Renderer::build(*this);
}

}  // namespace platform
