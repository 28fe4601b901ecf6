#include "app/StartupNotice.h"

#include <iostream>

#include "app/BackendFactory.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "ui/StringManager.h"

namespace marlo {

void StartupNotice::tell(const std::filesystem::path& assets, const std::string& language, const Text& text,
                         bool toStderr, bool window) {
    // A context for the texts alone: no data folder, so nothing of the saved game is touched.
    platform::NullBackend backend;
    platform::ContextOptions o;
    o.backend = &backend;
    o.assetRoots = {assets};
    o.language = language;
    o.echoLog = false;
    platform::Context ctx(o);
    auto& strings = StringManager::Instance();
    const std::string title = strings.get(text.titleId);
    const std::string message = strings.get(text.messageId, text.args);
    if (toStderr) std::cerr << "[ERR] " << title << ": " << message << "\n";
    if (window) BackendFactory::showError(title, message);
}

}  // namespace marlo
