#include "app/AlreadyRunning.h"

#include <iostream>

#include "app/BackendFactory.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "ui/StringManager.h"

namespace marlo {

int AlreadyRunning::report(const std::filesystem::path& assets, const std::string& language,
                           const std::filesystem::path& dataDir, bool window) {
    // A context for the texts alone: no data folder, so nothing of the running game is touched.
    platform::NullBackend backend;
    platform::ContextOptions o;
    o.backend = &backend;
    o.assetRoots = {assets};
    o.language = language;
    o.echoLog = false;
    platform::Context ctx(o);
    auto& strings = StringManager::Instance();
    const std::string title = strings.get("ALREADY_RUNNING_TITLE");
    const std::string message = strings.get("ALREADY_RUNNING_MESSAGE", {dataDir.string()});
    std::cerr << "[ERR] " << title << ": " << message << "\n";
    if (window) BackendFactory::showError(title, message);
    return EXIT_STATUS;
}

}  // namespace marlo
