// The page has no fontconfig: it ships its own rounded font among the assets.
#include "platform/sdl/FontLocator.h"

#include <filesystem>

#include "platform/web/PageFolders.h"

namespace platform {

std::optional<FontLocator::Found> FontLocator::find() {
    std::error_code ec;
    if (!std::filesystem::exists(web::FONT_FILE, ec)) return std::nullopt;
    Found found;
    found.family = "Rounded";
    found.regular.file = web::FONT_FILE;
    return found;
}

}  // namespace platform
