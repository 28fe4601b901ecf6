#pragma once
#include <filesystem>
#include <string>

#include "platform/backend/Window.h"

namespace platform {
class Input;
}

namespace marlo {

// The game's window on the desktop: where it opens (where the player left it, else a 9:16
// window as tall as most of the display allows), how small it may get, its title and icon, F11
// and Alt+Enter for fullscreen. Its place is kept in the data folder's window.json, beside the
// save and not in it: it belongs to this desktop, not to the animal.
class DesktopWindow {
public:
    static constexpr const char* FILE = "window.json";
    static constexpr const char* TITLE_KEY = "APP_TITLE";
    static constexpr const char* ICON = "Sprite/UI/app_icon.svg";
    static constexpr platform::Vector2 ASPECT{9, 16};
    // The share of the display's usable height (or width) the first window takes.
    static constexpr float FIRST_SHARE = 0.9f;
    // The button row's captions stay readable down to this size, unless the display is smaller.
    static constexpr platform::Vector2 MIN_SIZE{360, 640};

    DesktopWindow(platform::Window& window, const std::filesystem::path& dataDir, std::filesystem::path icon);

    // Places and sizes the hidden window, before the game draws into it.
    void open();
    // Titles the window in the player's language, gives it the icon and shows it; false when
    // the icon could not be read.
    bool show(const std::string& title);
    // F11, or Enter with Alt held, in this frame toggles fullscreen.
    void handleKeys(const platform::Input& input);
    // Keeps where the window stands for the next launch.
    void keep();

private:
    platform::Window& window_;
    std::filesystem::path file_;
    std::filesystem::path icon_;
    // Where the window stood when it was last not fullscreen.
    platform::Rect windowed_;
};

}  // namespace marlo
