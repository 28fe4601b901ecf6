#include "app/SaveTransfer.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/core/AtomicFile.h"
#include "platform/core/DatedPath.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/PreferenceFile.h"
#include "platform/store/PreferenceFileReplacer.h"
#include "platform/store/PreferenceStore.h"
#include "save/SaveArchive.h"

namespace marlo {

namespace fs = std::filesystem;

namespace {

// The file's bytes; none when it cannot be read or is too large to be a save.
std::optional<std::string> readSmallFile(const fs::path& file, std::string& why) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    if (size > SaveArchive::MAX_BYTES) {
        why = "it is far too large to be a save";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        why = "it cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace

int SaveTransfer::exportTo(const fs::path& dataDir, const fs::path& file, std::ostream& out,
                           std::ostream& err) {
    const fs::path store = dataDir / platform::PreferenceStore::FILE_NAME;
    if (!fs::exists(store)) {
        err << "There is no save to export in " << dataDir.string() << ".\n";
        return FAILED;
    }
    try {
        SaveArchive::Values values = platform::PreferenceFile(store).takeLoaded();
        platform::AtomicFile::write(file, SaveArchive::write(values));
        out << "Exported the save (" << values.size() << " values) from " << store.string() << " to "
            << file.string() << ".\n";
        return DONE;
    } catch (const std::exception& e) {
        err << "Cannot export the save from " << store.string() << ": " << e.what() << "\n";
        return FAILED;
    }
}

int SaveTransfer::importFrom(const fs::path& dataDir, const fs::path& file, std::ostream& out,
                             std::ostream& err) {
    std::string why;
    std::optional<std::string> text = readSmallFile(file, why);
    SaveArchive::Values values;
    try {
        if (!text) throw SaveArchiveError(SaveArchiveError::Kind::NotOurs, why);
        values = SaveArchive::read(*text);
    } catch (const SaveArchiveError& e) {
        err << "Cannot import " << file.string() << ": " << e.what() << ". Your save was not changed.\n";
        return REFUSED;
    }
    const fs::path store = dataDir / platform::PreferenceStore::FILE_NAME;
    const fs::path backup = platform::DatedPath::beside(store, "before-import", std::time(nullptr));
    try {
        fs::create_directories(dataDir);
        platform::DataFolderLock lock(dataDir);
        if (lock.busy()) {
            err << "Cannot import " << file.string() << ": the game is running on " << dataDir.string()
                << ". Close it first. Your save was not changed.\n";
            return FAILED;
        }
        platform::PreferenceFileReplacer::replace(store, values, backup);
        platform::DatedPath::keepNewest(store, "before-import", KEPT_BACKUPS);
    } catch (const std::exception& e) {
        err << "Cannot import " << file.string() << " into " << store.string() << ": " << e.what()
            << ". Your save was not changed.\n";
        return FAILED;
    }
    out << "Imported the save (" << values.size() << " values) from " << file.string() << " into "
        << store.string() << ".";
    if (fs::exists(backup)) out << " The former save is kept as " << backup.string() << ".";
    out << "\n";
    return DONE;
}

}  // namespace marlo
