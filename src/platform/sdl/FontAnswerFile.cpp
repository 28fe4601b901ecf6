/*
 * Keeps the outcome of a font lookup as one line of tab-separated fields, stored under an identity
 * that describes the font setup. Writing adds a stamp of each font file to the line; reading takes
 * the stamps again and gives up the whole answer if a field is malformed or a file has changed. An
 * empty result therefore means the lookup has to be done afresh.
 */
#include "platform/sdl/FontAnswerFile.h"

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char FIELD = '\t';
constexpr const char* NO_BOLD = "-";

// Folders whose time changes when a configuration, a cache or a font is added or replaced
// (installing a font package rebuilds the system caches).
std::vector<fs::path> setupFolders() {
    std::vector<fs::path> folders = {"/etc/fonts", "/etc/fonts/conf.d", "/var/cache/fontconfig",
                                     "/usr/share/fonts", "/usr/local/share/fonts"};
    // Without HOME only the system folders count towards the identity.
    if (const char* home = std::getenv("HOME")) {
        for (const char* under : {".cache/fontconfig", ".config/fontconfig", ".fonts", ".local/share/fonts"})
            folders.push_back(fs::path(home) / under);
    }
    return folders;
}

// A tab inside a value would shift the fields after it and a newline would break the single line,
// so such answers are not stored.
bool keepable(const std::string& text) {
    return !text.empty() && text.find_first_of("\t\n") == std::string::npos;
}

std::string faceFields(const FontLocator::Face& face) {
    return face.file + FIELD + std::to_string(face.index) + FIELD + KeptAnswer::stamp(face.file);
}

// A face read back, if its file is still the one it was.
std::optional<FontLocator::Face> faceOf(const std::vector<std::string>& fields, size_t at) {
    if (fields.size() < at + 3) return std::nullopt;
    FontLocator::Face face{fields[at], 0};
    try {
        size_t used = 0;
        face.index = std::stoi(fields[at + 1], &used);
        // std::stoi stops at the first non-digit, so "12x" would pass as 12; comparing the length
        // used rejects it.
        if (used != fields[at + 1].size()) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Two stamps of "none" would be equal, so that value is refused separately.
    if (KeptAnswer::stamp(face.file) != fields[at + 2] || fields[at + 2] == "none") return std::nullopt;
    return face;
}

}  // namespace

std::string FontAnswerFile::currentIdentity() {
    // The variables fontconfig reads its setup from.
    std::string identity =
        KeptAnswer::variables({"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
                               "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"});
    for (const fs::path& folder : setupFolders())
        identity += folder.string() + "=" + KeptAnswer::stamp(folder) + ";";
    return KeptAnswer::oneLine(identity);
}

std::optional<FontLocator::Found> FontAnswerFile::read(const std::string& identity) const {
    std::optional<std::string> line = kept_.read(identity);
    if (!line) return std::nullopt;
    std::vector<std::string> fields;
    std::istringstream in(*line);
    for (std::string field; std::getline(in, field, FIELD);)
        fields.push_back(field);
    // family, the regular face's three fields, then the bold face's three or NO_BOLD.
    bool bold = fields.size() == 7;
    // Seven fields mean a bold face and five ending in the marker mean none; a line cut short to
    // four matches neither and is rejected.
    if (!bold && !(fields.size() == 5 && fields[4] == NO_BOLD)) return std::nullopt;
    FontLocator::Found found{fields[0], {}, std::nullopt};
    auto regular = faceOf(fields, 1);
    if (!regular) return std::nullopt;
    found.regular = *regular;
    if (bold) {
        found.bold = faceOf(fields, 4);
        // A stale bold face discards the regular one too, rather than passing the font off as
        // having no bold.
        if (!found.bold) return std::nullopt;
    }
    return found;
}

void FontAnswerFile::write(const std::string& identity, const FontLocator::Found& found) const {
    if (!keepable(found.family) || !keepable(found.regular.file) ||
        (found.bold && !keepable(found.bold->file)))
        return;
    std::string line = found.family + FIELD + faceFields(found.regular) + FIELD +
                       (found.bold ? faceFields(*found.bold) : NO_BOLD);
    kept_.write(identity, line);
}

}  // namespace platform
