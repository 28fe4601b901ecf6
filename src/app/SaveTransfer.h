#pragma once
#include <cstddef>
#include <filesystem>
#include <ostream>

namespace marlo {

// `marlo --export FILE` and `marlo --import FILE`: the save of a data folder to one portable file
// and back, without starting the game. Messages for the player go to out and err.
class SaveTransfer {
public:
    // Exit statuses.
    static constexpr int DONE = 0;
    static constexpr int FAILED = 1;   // the data folder could not be read or written
    static constexpr int REFUSED = 2;  // the file is not one the game takes; nothing was changed
    // Saves kept from before imports; older ones are removed, or every import would leave one more.
    static constexpr size_t KEPT_BACKUPS = 3;

    static int exportTo(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                        std::ostream& out, std::ostream& err);
    // Checks the whole file first; then the current save is kept beside it under a dated name and
    // replaced in one step.
    // What an import killed half way left in the data folder; only while the folder is locked.
    static void removeLeftovers(const std::filesystem::path& dataDir);
    static int importFrom(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                          std::ostream& out, std::ostream& err);
};

}  // namespace marlo
