/*
 * Finds the asset folder by testing folders for the marker file. A non-empty override is final:
 * without the marker in it the search fails and does not fall back to the candidates. Otherwise
 * the folders derived from the executable's path are tried in order and the first match wins.
 */
#include "app/AssetFolder.h"

namespace marlo {

namespace fs = std::filesystem;

namespace {
// Relative to the executable's folder; the install rules put the assets there.
constexpr const char* INSTALLED = MARLO_INSTALLED_ASSETS;
constexpr const char* STAGED = "assets";
}  // namespace

bool AssetFolder::holdsAssets(const fs::path& folder) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path count as false instead of
    // throwing.
    return fs::is_regular_file(folder / MARKER, ec);
}

std::vector<fs::path> AssetFolder::candidates(const fs::path& executable) {
    const fs::path dir = executable.parent_path();
    return {(dir / INSTALLED).lexically_normal(), dir / STAGED};
}

std::optional<fs::path> AssetFolder::find(const fs::path& executable, const char* override,
                                          std::string& error) {
    if (override && *override) {
        if (holdsAssets(override)) return fs::path(override);
        error = std::string(ENV) + "=" + override + " is not an asset folder (no " + MARKER + " in it)";
        return std::nullopt;
    }
    std::string tried;
    for (const fs::path& folder : candidates(executable)) {
        if (holdsAssets(folder)) return folder;
        tried += (tried.empty() ? "" : ", ") + folder.string();
    }
    error = "cannot find the game's assets (looked in " + tried + "); set " + ENV + " to their folder";
    return std::nullopt;
}

fs::path AssetFolder::runningExecutable(const char* argv0) {
    std::error_code ec;
    // The link names the real binary even when argv[0] is a bare name found through PATH.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return fs::absolute(argv0, ec);
}

}  // namespace marlo
