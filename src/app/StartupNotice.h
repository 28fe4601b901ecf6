#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace marlo {

// A reason the game does not start, told in the player's language from the game's own texts:
// on stderr when asked, and in a message box when there is a window.
class StartupNotice {
public:
    struct Text {
        std::string titleId, messageId;
        std::vector<std::string> args;
    };
    static void tell(const std::filesystem::path& assets, const std::string& language, const Text& text,
                     bool toStderr, bool window);
};

}  // namespace marlo
