#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/RequestPacing.h"
#include "platform/core/Context.h"

namespace marlo {

// One game run after another on the same data folder: boot, frames, relaunch.
class GameSession {
public:
    struct Settings {
        platform::Backend* backend = nullptr;
        std::filesystem::path dataDir;
        std::filesystem::path assets;
        std::string language = "en";
        std::string systemLanguage;  // the system's language name; empty: the one of `language`
        uint64_t seed = 1;
        std::optional<int64_t> nowTicks;  // a manual clock from this instant
        std::optional<int> tzOffsetMinutes;
        bool manualClock = false;  // headless: the clock moves only with game time
        bool echoLog = true;
        bool openBrowser = false;  // the window hands addresses to the real browser
        // The platform's own services (the desktop's reminders, the page's store and share
        // sheet), put into every new context; headless runs keep the game's defaults and never
        // touch the user's session.
        std::function<void(platform::Context&)> platformServices;
        bool keepRecords = true;  // the driver reads log lines, sounds and addresses
        // Where shared pictures are kept; empty: the user's pictures folder.
        std::filesystem::path sharedPictures;
        // Headless: frames no faster than real time while a request is in flight.
        bool paceRequests = false;
    };

    explicit GameSession(Settings settings);
    ~GameSession();

    platform::Context& ctx() { return *ctx_; }
    // Builds the game scene; one frame runs.
    void boot(float dt);
    // The game is killed (no pause call) and booted again with the same clock.
    void relaunch(float dt);
    void frame(float dt);
    // The player closes or quits the game: that is going to the background, so the pause
    // handlers run (unless the app is already paused) before the run ends.
    void leave();
    // The run ends (quit, window closed, script done, a signal): answers still awaited get up to
    // FINISH_WAIT to come in; the game's pieces count what is left in the log as they go.
    void finish();

    static constexpr std::chrono::milliseconds FINISH_WAIT{2000};

private:
    void makeContext(std::optional<int64_t> clockTicks);

    Settings settings_;
    std::unique_ptr<platform::Context> ctx_;
    RequestPacing pacing_;
};

}  // namespace marlo
