#pragma once
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptCommand.h"
#include "platform/math/Vector3.h"

namespace marlo {

// Runs a driver script against a game session and prints JSON lines.
class ScriptDriver {
public:
    ScriptDriver(GameSession& session, int fps, std::ostream& out);

    // Exit status: 0 when every command ran or the game quit ({"quit": true} is printed and the
    // rest of the script is left), 1 when one failed, 128 + the signal when SIGTERM or SIGINT
    // stopped it.
    int run(const std::vector<ScriptCommand>& commands);

    // Every command a script may give.
    static std::span<const DriverCommand> commands();

private:
    using Result = DriverCommand::Result;
    Result advance(double seconds);
    Result moveClock(double seconds);
    Result setPaused(bool paused);
    Result relaunch();
    Result prefs(const std::string& key);
    Result log();
    Result tap(const ScriptCommand& c);
    Result tap(platform::Vector3 world);
    Result tapObject(const std::string& name);
    Result drag(const ScriptCommand& c);
    Result drag(platform::Vector3 from, platform::Vector3 to, double seconds);
    Result press(const std::string& name);
    Result dialog(const std::string& label);
    Result type(const std::string& text);
    Result key(const std::string& name);
    Result paste(const std::string& escaped);
    Result screenshot(const std::string& path);
    Result frames(long n);
    bool quitting();
    // The dump: the fields the game's pieces registered and the run's own.
    nlohmann::json state();
    Result print(const nlohmann::json& line);

    GameSession& session_;
    int fps_;
    float dt_;
    std::ostream& out_;
};

}  // namespace marlo
