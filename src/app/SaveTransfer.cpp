/*
 * Moves a save between the data folder and one portable file. Export loads the preference file,
 * turns it into archive text and writes that out. Import goes the other way in a fixed order: read
 * and check the file, lock the folder, clear leftovers, replace the store while keeping a backup,
 * then prune old backups. Both report to the given streams and return an exit status instead of
 * letting the exceptions they expect escape.
 */
#include "app/SaveTransfer.h"

#include <ctime>
#include <optional>
#include <string>

#include "platform/core/AtomicFile.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/DatedPath.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/PreferenceFile.h"
#include "platform/store/PreferenceFileReplacer.h"
#include "platform/store/PreferenceStore.h"
#include "save/SaveArchive.h"

namespace marlo {

namespace fs = std::filesystem;

namespace {

// Marks the backups. Naming, clearing leftovers and pruning must all use the same tag, or they
// would miss each other's files.
constexpr const char* BEFORE_IMPORT = "before-import";

// The file's bytes; none when it is no regular file, cannot be read or is too large to be a save.
std::optional<std::string> readSmallFile(const fs::path& file, std::string& why) {
    // An import may be read through a link, whereas an export refuses to write to one.
    auto read =
        platform::BoundedFile::read(file, SaveArchive::MAX_BYTES, platform::BoundedFile::Links::Follow);
    if (read.tooLarge) {
        why = "it is far too large to be a save";
    } else if (!read.bytes) {
        // An empty refusal means that the file was not found.
        why = read.refused.empty() ? "there is no such file" : read.refused;
    }
    return read.bytes;
}

}  // namespace

void SaveTransfer::removeLeftovers(const fs::path& dataDir) {
    platform::PreferenceFileReplacer::removeLeftovers(dataDir / platform::PreferenceStore::FILE_NAME,
                                                      BEFORE_IMPORT);
}

int SaveTransfer::exportTo(const fs::path& dataDir, const fs::path& file, std::ostream& out,
                           std::ostream& err) {
    const fs::path store = dataDir / platform::PreferenceStore::FILE_NAME;
    if (!fs::exists(store)) {
        err << "There is no save to export in " << dataDir.string() << ".\n";
        return FAILED;
    }
    // A pipe or a device would be replaced by a plain file, and a link by a copy of the save.
    if (auto why = platform::BoundedFile::notRegular(file, platform::BoundedFile::Links::Refuse)) {
        err << "Cannot export to " << file.string() << ": " << *why << ". Nothing was written.\n";
        return REFUSED;
    }
    try {
        SaveArchive::Values values = platform::PreferenceFile(store).takeLoaded();
        const std::string text = SaveArchive::write(values);
        // Every file exported imports again.
        if (text.size() > SaveArchive::MAX_BYTES) {
            err << "Cannot export the save from " << store.string() << ": at " << text.size()
                << " bytes it is larger than an import reads. Nothing was written.\n";
            return FAILED;
        }
        // Reached only after the size check, so an oversized save leaves an existing target file
        // as it was.
        platform::AtomicFile::write(file, text);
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
        // A file that could not be read joins the path of one that could not be parsed, so both
        // end as REFUSED before the data folder is touched.
        if (!text) throw SaveArchiveError(SaveArchiveError::Kind::NotOurs, why);
        values = SaveArchive::read(*text);
    } catch (const SaveArchiveError& e) {
        err << "Cannot import " << file.string() << ": " << e.what() << ". Your save was not changed.\n";
        return REFUSED;
    }
    const fs::path store = dataDir / platform::PreferenceStore::FILE_NAME;
    // The name is fixed once, so the replacement and the closing message refer to the same backup.
    const fs::path backup = platform::DatedPath::beside(store, BEFORE_IMPORT, std::time(nullptr));
    try {
        // The folder may be new, and it has to exist before a lock can be taken on it.
        fs::create_directories(dataDir);
        // Held until the end of the try block, so clearing, replacing and pruning all happen under
        // the lock.
        platform::DataFolderLock lock(dataDir);
        if (lock.busy()) {
            err << "Cannot import " << file.string() << ": the game is running on " << dataDir.string()
                << ". Close it first. Your save was not changed.\n";
            return FAILED;
        }
        removeLeftovers(dataDir);
        platform::PreferenceFileReplacer::replace(store, values, backup);
        // Pruning follows the replacement, so the new backup counts: with three kept already, the
        // fourth pushes out the oldest.
        platform::DatedPath::keepNewest(store, BEFORE_IMPORT, KEPT_BACKUPS);
    } catch (const std::exception& e) {
        err << "Cannot import " << file.string() << " into " << store.string() << ": " << e.what()
            << ". Your save was not changed.\n";
        return FAILED;
    }
    out << "Imported the save (" << values.size() << " values) from " << file.string() << " into "
        << store.string() << ".";
    // Mentioned only when it is on disk, since a folder without a save has nothing to keep.
    if (fs::exists(backup)) out << " The former save is kept as " << backup.string() << ".";
    out << "\n";
    return DONE;
}

}  // namespace marlo
