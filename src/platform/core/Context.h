#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ObjectCopier.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"

namespace platform {

class Backend;
class DumpFields;
class NotificationCenter;
class PreferenceStore;
class TweenManager;
class TimerManager;
class Physics2D;
class AudioSystem;
class EventSystem;
class HttpClient;
class ScreenCapture;
struct DrawList;
namespace sdk {
class LocalNotificationScheduler;
class ShareSheet;
}  // namespace sdk

struct ContextOptions {
    Backend* backend = nullptr;
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path dataFolder;
    std::string language = "en";
    // The system's language name (SystemLanguage); empty: the one of `language`.
    std::string systemLanguage;
    uint64_t seed = 1;
    bool echoLog = true;
    // Someone reads what the run records for the driver: log lines, sounds started, addresses
    // opened. In the window nobody does, and a long session must not pile them up.
    bool keepRecords = true;
};

// Everything mutable of one run: the scene, time, clock, input, the engine services and the
// game's own "static" state. A boot makes one, a shutdown destroys it; while it lives it is
// the current context of its thread.
class Context {
public:
    explicit Context(const ContextOptions& options);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& current();
    static bool hasCurrent();

    Log& log() { return log_; }
    // Whether records for the driver are kept (see ContextOptions::keepRecords).
    bool keepsRecords() const { return keepRecords_; }
    Device& device() { return device_; }
    GameTime& time() { return time_; }
    DeviceClock& clock() { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Resources& resources() { return resources_; }
    TemplateRegistry& templates() { return templates_; }
    Scene& scene() { return scene_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    TimerManager& timers() { return *timers_; }
    Physics2D& physics() { return *physics_; }
    AudioSystem& audio() { return *audio_; }
    EventSystem& events() { return *events_; }
    Backend& backend() { return *backend_; }
    // The state dump's fields, registered by the pieces that own them.
    DumpFields& dumpFields() { return *dumpFields_; }
    // The saved-state database of the data folder, opened on first use.
    PreferenceStore& prefs();
    // The HTTP client of the run, made on first use and polled by every frame after that.
    HttpClient& http();
    // Whether a request's result is still awaited (no client made yet: none).
    bool requestsInFlight() const;
    // The device's local notification scheduler, polled by every frame once it exists. Until the
    // app installs another, one that keeps them in the game and logs each when it comes due.
    sdk::LocalNotificationScheduler& localNotifications();
    void setLocalNotifications(std::unique_ptr<sdk::LocalNotificationScheduler> scheduler);
    // Full-screen pictures written once the current frame is done.
    ScreenCapture& capture() { return *capture_; }
    // The system's share sheet; none until the app installs one.
    sdk::ShareSheet* shareSheet() { return shareSheet_.get(); }
    void setShareSheet(std::unique_ptr<sdk::ShareSheet> sheet);

    // State the game keeps "static": one instance of T per run, made on first use.
    template <class T>
    T& statics() {
        // Asked for many times a frame: each type has a slot number of its own, no lookup.
        static const size_t index = nextStaticsSlot();
        if (index >= statics_.size()) statics_.resize(index + 1);
        auto& slot = statics_[index];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Instantiates a template object by resource path.
    SceneObject* instantiate(std::string_view resourcePath, SceneObject* parent = nullptr) {
        return templates_.instantiate(*this, resourcePath, parent);
    }
    // A whole copy of a scene object (see ObjectCopier), e.g. of a hidden row to fill a list.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr) {
        return ObjectCopier::copy(original, parent);
    }

    // One frame: input, starts, updates, HTTP results, routines, tweens, timers, trigger
    // contacts, end-of-frame routines, deferred destruction, screen captures. In the background
    // only the device clock moves and reminders kept in the game come due.
    void runFrame(float dt);
    // The app goes to the background (true) or comes back (false).
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // The frame as it would be drawn now.
    DrawList buildDrawList();

    Ref<NotificationCenter> defaultNotificationCenter;

private:
    Log log_;
    bool keepRecords_;
    Device device_;
    GameTime time_;
    DeviceClock clock_;
    Random random_;
    Input input_;
    Resources resources_;
    TemplateRegistry templates_;
    Backend* backend_;
    RoutineScheduler routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<TimerManager> timers_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<sdk::LocalNotificationScheduler> notifications_;
    bool paused_ = false;
    std::unique_ptr<DumpFields> dumpFields_;
    std::unique_ptr<ScreenCapture> capture_;
    std::unique_ptr<sdk::ShareSheet> shareSheet_;
    static size_t nextStaticsSlot();
    std::vector<std::shared_ptr<void>> statics_;
    Scene scene_;
    Context* previous_ = nullptr;
};

}  // namespace platform
