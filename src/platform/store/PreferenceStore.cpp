#include "platform/store/PreferenceStore.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/store/Sqlite.h"

namespace platform {

namespace {
Sqlite openConfigured(const std::filesystem::path& file) {
    Sqlite db(file);
    db.exec("PRAGMA busy_timeout = 2000");
    db.exec("PRAGMA journal_mode = WAL");
    db.exec("PRAGMA synchronous = NORMAL");
    // No declared type on value: it keeps the kind it was written with.
    db.exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    return db;
}
}  // namespace

struct PreferenceStore::Db {
    explicit Db(const std::filesystem::path& file)
        : conn(openConfigured(file)),
          select(conn.prepare("SELECT value FROM prefs WHERE key = ?1")),
          upsert(conn.prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
          remove(conn.prepare("DELETE FROM prefs WHERE key = ?1")),
          clear(conn.prepare("DELETE FROM prefs")) {}

    Sqlite conn;
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement clear;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file, Log& log) : log_(log) {
    try {
        db_ = std::make_unique<Db>(file);
        persistent_ = true;
    } catch (const SqliteError& e) {
        log_.error(std::string("preferences: ") + e.what() + "; nothing will be kept after this run");
        db_ = std::make_unique<Db>(Sqlite::IN_MEMORY);
    }
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::failed(const std::string& what, const std::exception& error) const {
    log_.error("preferences: cannot " + what + ": " + error.what());
}

template <class T, class Read>
T PreferenceStore::read(const std::string& key, T fallback, Read&& value) const {
    SqliteStatement& select = db_->select;
    try {
        select.bind(1, key);
        if (!select.step()) return fallback;
        std::optional<T> found = value(select);
        select.reset();
        return found.value_or(fallback);
    } catch (const SqliteError& e) {
        select.reset();
        failed("read " + key, e);
        return fallback;
    }
}

bool PreferenceStore::hasKey(const std::string& key) const {
    return read(key, false, [](SqliteStatement&) { return std::optional<bool>(true); });
}

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    return read(key, fallback, [](SqliteStatement& s) -> std::optional<int> {
        if (s.columnType(0) != SqliteStatement::Type::Integer) return std::nullopt;
        return s.columnInt(0);
    });
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    return read(key, fallback, [](SqliteStatement& s) -> std::optional<float> {
        if (s.columnType(0) != SqliteStatement::Type::Float) return std::nullopt;
        return static_cast<float>(s.columnDouble(0));
    });
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    return read(key, fallback, [](SqliteStatement& s) -> std::optional<std::string> {
        if (s.columnType(0) != SqliteStatement::Type::Text) return std::nullopt;
        return s.columnText(0);
    });
}

void PreferenceStore::write(const std::string& what, const std::function<void(Db&)>& action) {
    // Once a write of a transaction failed the whole group is undone: later writes would be lost anyway.
    if (broken_) return;
    try {
        action(*db_);
    } catch (const SqliteError& e) {
        failed(what, e);
        if (depth_ > 0) broken_ = true;
    }
}

void PreferenceStore::setInt(const std::string& key, int value) {
    write("write " + key, [&](Db& db) { db.upsert.bind(1, key).bind(2, value).run(); });
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    write("write " + key, [&](Db& db) { db.upsert.bind(1, key).bind(2, static_cast<double>(value)).run(); });
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    write("write " + key, [&](Db& db) { db.upsert.bind(1, key).bind(2, std::string_view(value)).run(); });
}

void PreferenceStore::deleteKey(const std::string& key) {
    write("delete " + key, [&](Db& db) { db.remove.bind(1, key).run(); });
}

void PreferenceStore::deleteAll() {
    write("delete every key", [](Db& db) { db.clear.run(); });
}

void PreferenceStore::transaction(const std::function<void()>& fn) {
    try {
        db_->conn.exec("SAVEPOINT prefs");
    } catch (const SqliteError& e) {
        failed("begin a transaction", e);
        fn();
        return;
    }
    ++depth_;
    try {
        fn();
    } catch (...) {
        endSavepoint(false);
        throw;
    }
    endSavepoint(true);
}

void PreferenceStore::endSavepoint(bool keep) {
    --depth_;
    keep = keep && !broken_;
    try {
        if (!keep) db_->conn.exec("ROLLBACK TO prefs");
        db_->conn.exec("RELEASE prefs");
    } catch (const SqliteError& e) {
        failed(keep ? "commit" : "roll back", e);
        // A commit that failed leaves the transaction open; end it so later writes commit again.
        if (depth_ == 0) {
            try {
                db_->conn.exec("ROLLBACK");
            } catch (const SqliteError&) {
                // Already ended by SQLite itself.
            }
        }
    }
    if (depth_ == 0) broken_ = false;
}

}  // namespace platform
