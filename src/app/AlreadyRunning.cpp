/*
 * Passes the two text keys and the data folder's path to StartupNotice, then returns 1 as the exit
 * status for the caller.
 */
#include "app/AlreadyRunning.h"

#include "app/StartupNotice.h"

namespace marlo {

int AlreadyRunning::report(const std::filesystem::path& assets, const std::string& language,
                           const std::filesystem::path& dataDir, bool window) {
    StartupNotice::tell(assets, language,
                        {"ALREADY_RUNNING_TITLE", "ALREADY_RUNNING_MESSAGE", {dataDir.string()}}, true,
                        window);
    return EXIT_STATUS;
}

}  // namespace marlo
