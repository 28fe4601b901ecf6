#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store/PreferenceFile.h"
#include "platform/store/PreferenceValue.h"

namespace platform {

class Log;

// Typed key-value preferences kept in memory and written through to an SQLite file. Every write
// is committed at once as its own transaction, unless it runs inside transaction(), whose writes
// are committed together.
//
// One value per key: an int, a float or a text (or bytes that something else put there); a typed
// read of a key that holds another kind, or a number the type cannot hold, gives the fallback.
// The file never stops the game: a commit that fails (another program holds the lock, a read-only
// file or folder, a full disk) keeps its changes in memory, where every read sees them, and the
// next commit carries them. Each kind of failure is logged once. A file that cannot be written is
// still read. One that is no database, is damaged or cannot be opened is moved aside under a
// dated name and a new one starts; only when that fails too is the store empty and kept in
// memory for this run.
class PreferenceStore {
public:
    // The file's name in the data folder.
    static constexpr const char* FILE_NAME = "prefs.db";

    PreferenceStore(const std::filesystem::path& file, Log& log,
                    PreferenceFile::Durability durability = PreferenceFile::Durability::AppKill);
    // Makes a last, more patient attempt to write what is still only in memory.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool hasKey(const std::string& key) const;
    // The value under key as stored, whatever its kind; null when absent.
    const PreferenceValue* find(const std::string& key) const;
    // The value when it is of that kind and the type holds it; none otherwise.
    std::optional<int> intValue(const std::string& key) const;
    std::optional<float> floatValue(const std::string& key) const;
    std::optional<std::string> stringValue(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const { return intValue(key).value_or(fallback); }
    float getFloat(const std::string& key, float fallback = 0) const {
        return floatValue(key).value_or(fallback);
    }
    std::string getString(const std::string& key, const std::string& fallback = "") const {
        return stringValue(key).value_or(fallback);
    }

    void setInt(const std::string& key, int value);
    // A value that is not finite is not saved (logged once a key); the key keeps what it had.
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();
    // Moves the value, of whatever kind, to another key (replacing what that one held).
    void renameKey(const std::string& from, const std::string& to);

    // Runs fn with every write inside it in one committed transaction. Nested calls are safe: an
    // exception out of fn undoes the writes of that call only, and it goes on to the caller.
    void transaction(const std::function<void()>& fn);

    // False when the file could not be opened for writing: nothing of this run will be kept.
    bool persistent() const { return file_ && !file_->readOnlyReason(); }
    // Where an unreadable file found at the open was moved; none when the file was read.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }
    // Changes that are only in memory so far (the last commit failed).
    bool unsaved() const { return !changes_.empty() || clearFile_; }
    // The file refuses this run's changes for a reason other than another program's lock.
    bool cannotSave() const { return cannotSave_; }
    // Transactions written to the file, and those that found it locked by another program and
    // gave up for then.
    int commits() const { return commits_; }
    int lockedCommits() const { return lockedCommits_; }

private:
    struct Snapshot;

    void open(const std::filesystem::path& file);
    bool moveAside(const std::filesystem::path& file, const std::string& why);
    void openFailed(const std::filesystem::path& file, const SqliteError& why);
    void put(const std::string& key, std::optional<PreferenceValue> value);
    void commit(int lockWaitMs = PreferenceFile::LOCK_WAIT_MS);
    void reportOnce(const std::string& kind, bool error, const std::string& message);

    Log& log_;
    PreferenceFile::Durability durability_;
    std::unique_ptr<PreferenceFile> file_;
    std::map<std::string, PreferenceValue> values_;
    // What the file does not have yet.
    PreferenceFile::Changes changes_;
    bool clearFile_ = false;
    std::vector<Snapshot> open_;  // one per transaction under way, innermost last
    std::set<std::string> reported_;
    std::optional<std::filesystem::path> setAside_;
    bool cannotSave_ = false;
    int commits_ = 0;
    int lockedCommits_ = 0;
};

}  // namespace platform
