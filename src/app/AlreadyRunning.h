#pragma once
#include <filesystem>
#include <string>

namespace marlo {

// What a second copy of the game on a data folder tells the player before it quits, in the
// player's language from the game's own texts: on stderr, and in a window when it has one.
class AlreadyRunning {
public:
    static constexpr int EXIT_STATUS = 1;

    static int report(const std::filesystem::path& assets, const std::string& language,
                      const std::filesystem::path& dataDir, bool window);
};

}  // namespace marlo
