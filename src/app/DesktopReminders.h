#pragma once
#include <filesystem>
#include <string>

namespace platform {
class Context;
}

namespace marlo {

// The window's reminders: the desktop scheduler, with the game's name and icons, on the unit
// names of this data folder.
class DesktopReminders {
public:
    static constexpr const char* APP_NAME = "Marlo";
    static constexpr const char* ICON_FOLDER = "Sprite/Icon/";

    static void install(platform::Context& ctx);
    // "marlo-reminder-" and a hash of the data folder: two players' folders keep their own timers.
    static std::string unitPrefix(const std::filesystem::path& dataFolder);
};

}  // namespace marlo
