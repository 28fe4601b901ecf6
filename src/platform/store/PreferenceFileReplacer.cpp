#include "platform/store/PreferenceFileReplacer.h"

#include <sqlite3.h>

#include <optional>

#include "platform/core/AtomicFile.h"
#include "platform/store/PreferenceFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
fs::path withSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}
}  // namespace

fs::path PreferenceFileReplacer::staging(const fs::path& file) {
    return withSuffix(file, ".import");
}

void PreferenceFileReplacer::removeLeftovers(const fs::path& file, const std::string& backupWhy) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(withSuffix(staging(file), suffix), ec);
    const std::string copies = file.stem().string() + "." + backupWhy + "-";
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(copies) && name.find(".part") != std::string::npos) fs::remove(entry.path(), ec);
    }
}

void PreferenceFileReplacer::removeWithJournals(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(withSuffix(file, suffix));
}

// A database is copied through SQLite, so what is still in its journal comes along, and then
// its journal is folded into it; a file SQLite cannot read is copied as it is.
void PreferenceFileReplacer::backUp(const fs::path& file, const fs::path& backup) {
    const fs::path part = withSuffix(backup, ".part");
    removeWithJournals(part);
    std::optional<Sqlite> db;
    try {
        db.emplace(file);
        db->setBusyTimeout(PreferenceFile::LONG_LOCK_WAIT_MS);
        db->prepare("VACUUM INTO ?1").bind(1, std::string_view(part.string())).run();
    } catch (const SqliteError&) {
        db.reset();
        removeWithJournals(part);
        fs::copy_file(file, part);
    }
    AtomicFile::sync(part);
    AtomicFile::replace(part, backup);
    if (db) foldJournal(*db);
}

void PreferenceFileReplacer::foldJournal(Sqlite& db) {
    SqliteStatement checkpoint = db.prepare("PRAGMA wal_checkpoint(TRUNCATE)");
    // The first column tells whether another connection kept the checkpoint from finishing.
    if (checkpoint.step() && checkpoint.columnInt(0) != 0)
        throw SqliteError("another program has the preferences open", SQLITE_BUSY);
    checkpoint.reset();
}

void PreferenceFileReplacer::writeWhole(const fs::path& file, const Values& values) {
    removeWithJournals(file);
    {
        PreferenceFile prefs(file);
        PreferenceFile::Changes all(values.begin(), values.end());
        prefs.write(all, false, PreferenceFile::LONG_LOCK_WAIT_MS);
        // Closing the only connection folds the journal into the file and deletes it.
    }
    AtomicFile::sync(file);
}

void PreferenceFileReplacer::replace(const fs::path& file, const Values& values, const fs::path& backup) {
    if (fs::exists(file)) backUp(file, backup);
    const fs::path next = staging(file);
    writeWhole(next, values);
    // The old journal would be replayed into the new file: it goes first (the old file holds
    // everything since the checkpoint above).
    fs::remove(withSuffix(file, "-wal"));
    fs::remove(withSuffix(file, "-shm"));
    AtomicFile::replace(next, file);
}

}  // namespace platform
