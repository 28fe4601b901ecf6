#include "platform/device/PicturesFolder.h"

#include <cstdlib>
#include <sstream>

#include "platform/core/BoundedFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* KEY = "XDG_PICTURES_DIR";

std::string unquoted(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// "$HOME/..." or an absolute path; anything else is not a folder the file may name.
fs::path expand(const std::string& value, const fs::path& home) {
    const std::string HOME = "$HOME";
    if (value == HOME) return home;
    // With home /home/u, "$HOME/Pics" gives /home/u/Pics; the slash in the prefix keeps out a name
    // such as "$HOMEX/Pics".
    if (value.rfind(HOME + "/", 0) == 0) return home / value.substr(HOME.size() + 1);
    if (!value.empty() && value.front() == '/') return value;
    return {};
}

// The file may be a link (dotfiles often are), but only to a regular file of a sane size.
std::string readUserDirs(const fs::path& file, std::string* refused) {
    auto read = BoundedFile::read(file, PicturesFolder::MAX_USER_DIRS_BYTES, BoundedFile::Links::Follow);
    if (!read.refused.empty() && refused) *refused = file.string() + " passed over: " + read.refused;
    return read.bytes.value_or("");
}

// The folder named "disabled" by pointing at the home folder itself counts as none.
fs::path usable(const fs::path& dir, const fs::path& home) {
    auto same = [](const fs::path& a, const fs::path& b) {
        // Appending an empty element adds a trailing slash, so "/home/u" and "/home/u/" compare
        // equal.
        return (a / "").lexically_normal() == (b / "").lexically_normal();
    };
    return dir.empty() || same(dir, home) ? fs::path() : dir;
}

}  // namespace

fs::path PicturesFolder::fromUserDirs(const std::string& text, const fs::path& home) {
    std::istringstream lines(text);
    fs::path found;
    for (std::string line; std::getline(lines, line);) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        std::string prefix = std::string(KEY) + "=";
        if (line.rfind(prefix, 0) != 0) continue;
        // As when the shell reads the file, the last assignment counts.
        found = expand(unquoted(line.substr(prefix.size())), home);
    }
    // Empty as well when expand() refused the last assignment, even if an earlier one was good.
    return found;
}

fs::path PicturesFolder::find(Environment env, std::string* refused) {
    if (!env) env = [](const char* name) -> const char* { return std::getenv(name); };
    const char* homeText = env("HOME");
    if (!homeText || !*homeText) return {};
    fs::path home = homeText;
    const char* config = env("XDG_CONFIG_HOME");
    fs::path configDir = config && *config ? fs::path(config) : home / ".config";
    if (fs::path dir = usable(fromUserDirs(readUserDirs(configDir / "user-dirs.dirs", refused), home), home);
        !dir.empty())
        return dir;
    const char* fromEnv = env(KEY);
    if (fs::path dir = usable(fromEnv ? expand(fromEnv, home) : fs::path(), home); !dir.empty()) return dir;
    return home / "Pictures";
}

}  // namespace platform
