/*
 * Serves reads from an in-memory map and sends writes to the file as a batch of pending changes. A
 * setter updates map and batch together through put, then calls commit, which hands the batch to
 * PreferenceFile and empties it only on success. While a transaction is open commit does nothing,
 * so the outermost one writes for all those nested in it. The constructor moves an unreadable file
 * aside and opens again; if that fails too, the map works alone.
 */
#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/UnreadableFile.h"

namespace platform {

// The state a transaction puts back when its function throws: the pending batch and the clear flag
// as well as the values, so undone writes never reach the file.
struct PreferenceStore::Snapshot {
    std::map<std::string, PreferenceValue> values;
    PreferenceFile::Changes changes;
    bool clearFile;
};

namespace {
template <class T>
const T* findAs(const PreferenceStore& store, const std::string& key) {
    const PreferenceValue* v = store.find(key);
    return v ? std::get_if<T>(v) : nullptr;
}

bool isLock(const SqliteError& e) {
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517,
    // masks to 5, SQLITE_BUSY.
    int primary = e.code() & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}
}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, Log& log,
                                 PreferenceFile::Durability durability)
    : log_(log), durability_(durability) {
    // A file that is plainly no database goes aside before SQLite opens it and resets its journal;
    // a pipe or a link goes before SQLite hangs on it or writes through it.
    if (auto why = UnreadableFile::notRegular(file)) {
        moveAside(file, *why);
    } else if (auto bad = UnreadableFile::headerProblem(file)) {
        moveAside(file, *bad);
    }
    try {
        open(file);
    } catch (const SqliteError& e) {
        // Here moveAside runs only for a file judged unreadable; after any other failure to open,
        // the file stays where it is.
        if (!UnreadableFile::unreadable(file, e) || !moveAside(file, e.what())) {
            openFailed(file, e);
            return;
        }
        try {
            open(file);
        } catch (const SqliteError& again) {
            openFailed(file, again);
            return;
        }
    }
    if (const auto& reason = file_->readOnlyReason()) {
        log_.error("preferences: " + file.string() + " cannot be written (" + *reason +
                   "); the saved state is read, but nothing of this run will be kept");
        cannotSave_ = true;
    }
}

void PreferenceStore::open(const std::filesystem::path& file) {
    file_ = std::make_unique<PreferenceFile>(file, durability_);
    values_ = file_->takeLoaded();
}

void PreferenceStore::openFailed(const std::filesystem::path& file, const SqliteError& why) {
    log_.error(std::string("preferences: cannot open ") + file.string() + ": " + why.what() +
               "; nothing will be kept after this run");
    cannotSave_ = true;
}

bool PreferenceStore::moveAside(const std::filesystem::path& file, const std::string& why) {
    std::optional<std::filesystem::path> copy = UnreadableFile::moveAside(file);
    if (!copy) return false;
    log_.error("preferences: " + file.string() + " cannot be read (" + why + "); it was moved to " +
               copy->string() + " and the game starts afresh");
    setAside_ = copy;
    return true;
}

PreferenceStore::~PreferenceStore() {
    commit(PreferenceFile::LONG_LOCK_WAIT_MS);
}

bool PreferenceStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

const PreferenceValue* PreferenceStore::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<int> PreferenceStore::intValue(const std::string& key) const {
    const auto* v = findAs<int64_t>(*this, key);
    // Checked before the cast, which would otherwise change the number: a stored 3000000000 is
    // above 2147483647 and gives none.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<float> PreferenceStore::floatValue(const std::string& key) const {
    const auto* v = findAs<double>(*this, key);
    // Narrowing a double beyond float's range is undefined, so 1e39 gives none; a finite value
    // within range is only rounded.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<std::string> PreferenceStore::stringValue(const std::string& key) const {
    const auto* v = findAs<std::string>(*this, key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    put(key, PreferenceValue(int64_t{value}));
    commit();
}

// SQLite keeps a NaN as NULL, which the table refuses, and an infinity would not read back as a
// float: such a write would stay unsaved for good and hold every later change back with it.
void PreferenceStore::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        reportOnce(
            "not finite " + key, true,
            "preferences: " + key + " not saved: " + std::to_string(value) + " is not a finite number");
        return;
    }
    put(key, PreferenceValue(static_cast<double>(value)));
    commit();
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    put(key, PreferenceValue(value));
    commit();
}

void PreferenceStore::deleteKey(const std::string& key) {
    put(key, std::nullopt);
    commit();
}

void PreferenceStore::deleteAll() {
    values_.clear();
    changes_.clear();
    // Pending changes can be dropped because the file's table will be emptied anyway. Keys set
    // later in the same transaction still land, as write clears first and then applies the batch.
    clearFile_ = true;
    commit();
}

void PreferenceStore::renameKey(const std::string& from, const std::string& to) {
    auto it = values_.find(from);
    if (it == values_.end() || from == to) return;
    // Taken out before the first put, which erases the entry and leaves the iterator invalid.
    PreferenceValue value = std::move(it->second);
    put(from, std::nullopt);
    put(to, std::move(value));
    commit();
}

void PreferenceStore::put(const std::string& key, std::optional<PreferenceValue> value) {
    if (value) {
        values_[key] = *value;
    } else {
        values_.erase(key);
    }
    // A deletion stays in the batch as an empty optional, so the file's row goes too. The last
    // change to a key wins: set and then deleted in one transaction, it is written only as a
    // deletion.
    changes_[key] = std::move(value);
}

void PreferenceStore::transaction(const std::function<void()>& fn) {
    open_.push_back({values_, changes_, clearFile_});
    try {
        fn();
    } catch (...) {
        // Nested calls have popped their own snapshots by now, so the last one belongs to this
        // call.
        Snapshot& before = open_.back();
        values_ = std::move(before.values);
        changes_ = std::move(before.changes);
        clearFile_ = before.clearFile;
        open_.pop_back();
        throw;
    }
    // Popped before the commit, which returns early while any snapshot remains: with two levels,
    // the inner commit still sees one and leaves the writing to the outer.
    open_.pop_back();
    commit();
}

// Everything not yet in the file goes in one transaction; on failure it all stays in memory for
// the next commit, so a group of values lands whole or not at all.
void PreferenceStore::commit(int lockWaitMs) {
    // The persistent() check also keeps a null file_, left by a failed open, from being used
    // below.
    if (!open_.empty() || !unsaved() || !persistent()) return;
    try {
        file_->write(changes_, clearFile_, lockWaitMs);
    } catch (const SqliteError& e) {
        if (isLock(e)) {
            ++lockedCommits_;
            reportOnce("lock", false,
                       std::string("preferences: the file is held by another program (") + e.what() +
                           "); changes are kept in memory and written once it lets go");
        } else {
            // Later writes still try the file: this flag only reports the failure, and the next
            // commit that succeeds resets it.
            cannotSave_ = true;
            reportOnce(std::to_string(e.code()), true,
                       std::string("preferences: cannot save (") + e.what() +
                           "); changes are kept in memory for this run");
        }
        return;
    }
    changes_.clear();
    clearFile_ = false;
    cannotSave_ = false;
    ++commits_;
}

void PreferenceStore::reportOnce(const std::string& kind, bool error, const std::string& message) {
    // The set outlives a successful commit, so a kind of failure that comes back later in the run
    // is not logged again.
    if (!reported_.insert(kind).second) return;
    log_.write(error ? Log::Level::Error : Log::Level::Warn, message);
}

}  // namespace platform
