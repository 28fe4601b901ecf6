/*
 * Maps resource paths to files below the asset folders and reads the text ones. The constructor
 * fixes the folders and their order; resolve checks the form of the path, tries folder by folder,
 * and checks the file it finds again once its links are followed. loadText reads only what resolve
 * returns.
 */
#include "platform/core/Resources.h"

#include "platform/core/BoundedFile.h"
#include "platform/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> roots, Log& log) : log_(log) {
    for (auto& r : roots) {
        std::error_code ec;
        fs::path canon = fs::weakly_canonical(r, ec);
        // Files are compared in canonical form later, so a root that is itself a link must be
        // canonical too or its own files would seem outside it. If that fails, the root stays as
        // given.
        roots_.push_back(ec ? r : canon);
    }
}

namespace {
bool staysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

bool isUnder(const fs::path& file, const fs::path& root) {
    // Compares whole path parts, not characters: for root /a/b the file /a/bc/x gives ../bc/x and
    // is refused, though the text prefix matches.
    auto rel = file.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}
}  // namespace

std::optional<fs::path> Resources::resolve(const std::string& resourcePath,
                                           const std::vector<std::string>& extensions) const {
    fs::path relative(resourcePath);
    if (!staysInside(relative)) return std::nullopt;
    for (const auto& root : roots_) {
        for (const auto& ext : extensions) {
            fs::path candidate = root / (resourcePath + ext);
            std::error_code ec;
            if (!fs::is_regular_file(candidate, ec)) continue;
            // Symbolic links must not lead out of the asset folder either.
            fs::path canon = fs::canonical(candidate, ec);
            if (!ec && isUnder(canon, root)) return canon;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& resourcePath) const {
    auto file = resolve(resourcePath, {".csv", ".json", ".txt", ""});
    if (!file) return std::nullopt;
    // MARLO_ASSETS may name any folder: its texts are read like any other outside file.
    return BoundedFile::read(*file, MAX_TEXT_BYTES, BoundedFile::Links::Follow).bytes;
}

}  // namespace platform
