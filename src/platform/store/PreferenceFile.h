#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/store/PreferenceValue.h"
#include "platform/store/Sqlite.h"

namespace platform {

// The SQLite file behind the preferences (WAL, small pages, one row per key). It is read
// whole once; changes go in as batches, each batch one transaction. A file that cannot be written
// (read-only file or folder) is still read, through the most careful mode that opens it.
class PreferenceFile {
public:
    // A change per key: the new value, or none for a deletion.
    using Changes = std::map<std::string, std::optional<PreferenceValue>>;

    // How long a commit waits for another program's lock before it gives up for now.
    static constexpr int LOCK_WAIT_MS = 5;
    // The open and the last commit of a run wait longer: nothing else waits on them.
    static constexpr int LONG_LOCK_WAIT_MS = 2000;
    // SQLite's smallest page: a commit writes each page it changed, and a growth save changes
    // one, so small pages make the write-ahead log grow by half a KiB a save instead of four.
    static constexpr int PAGE_SIZE = 512;

    // What a commit survives once it returns: the app being killed (the default: the system still
    // writes it out), or the power failing too (each commit waits for the disk).
    enum class Durability { AppKill, PowerLoss };

    // Throws SqliteError when the file cannot be read at all.
    explicit PreferenceFile(const std::filesystem::path& file, Durability durability = Durability::AppKill);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Every row as the file held it when opened; handed over once.
    std::map<std::string, PreferenceValue> takeLoaded() { return std::move(loaded_); }
    // Why writing is impossible (read-only), or none when the file takes writes.
    const std::optional<std::string>& readOnlyReason() const { return readOnlyReason_; }

    // Writes every change in one transaction (the table emptied first when clearFirst); throws
    // SqliteError, and then nothing of the batch has landed.
    void write(const Changes& changes, bool clearFirst, int lockWaitMs = LOCK_WAIT_MS);

private:
    void openWritable(const std::filesystem::path& file, Durability durability);
    void openReadOnly(const std::filesystem::path& file);
    void load();
    int pageSize();
    void shrinkPages();

    struct Statements;

    std::optional<Sqlite> conn_;
    // Declared after the connection, so they are finalised before it closes.
    std::unique_ptr<Statements> statements_;
    std::map<std::string, PreferenceValue> loaded_;
    std::optional<std::string> readOnlyReason_;
};

}  // namespace platform
