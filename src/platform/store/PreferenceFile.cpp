#include "platform/store/PreferenceFile.h"

#include <sqlite3.h>

#include <type_traits>

namespace platform {

namespace {
PreferenceValue columnValue(const SqliteStatement& row, int column) {
    switch (row.columnType(column)) {
        case SqliteStatement::Type::Integer:
            return row.columnInt64(column);
        case SqliteStatement::Type::Float:
            return row.columnDouble(column);
        case SqliteStatement::Type::Text:
            return row.columnText(column);
        default:
            return PreferenceBytes{row.columnBlob(column)};
    }
}

void bindValue(SqliteStatement& statement, int index, const PreferenceValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, PreferenceBytes>) {
                statement.bindBlob(index, v.data);
            } else if constexpr (std::is_same_v<T, std::string>) {
                statement.bind(index, std::string_view(v));
            } else {
                statement.bind(index, v);
            }
        },
        value);
}
}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& file, Durability durability) {
    try {
        openWritable(file, durability);
        if (!conn_->readOnly()) return;
        readOnlyReason_ = "the file is read-only";
    } catch (const SqliteError& e) {
        readOnlyReason_ = e.what();
    }
    conn_.reset();
    openReadOnly(file);
}

void PreferenceFile::openWritable(const std::filesystem::path& file, Durability durability) {
    conn_.emplace(file);
    conn_->setBusyTimeout(LONG_LOCK_WAIT_MS);
    // Taken by a new file only.
    conn_->exec("PRAGMA page_size = " + std::to_string(PAGE_SIZE));
    conn_->exec("PRAGMA journal_mode = WAL");
    conn_->exec(durability == Durability::PowerLoss ? "PRAGMA synchronous = FULL"
                                                    : "PRAGMA synchronous = NORMAL");
    // No declared type on value: it keeps the kind it was written with.
    conn_->exec(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    if (!conn_->readOnly()) shrinkPages();
    load();
}

int PreferenceFile::pageSize() {
    SqliteStatement size = conn_->prepare("PRAGMA page_size");
    return size.step() ? static_cast<int>(size.columnInt64(0)) : 0;
}

// A file made with bigger pages is rewritten once with small ones. The page size only changes
// outside WAL, through VACUUM, which is one transaction: a kill leaves the old file or the new.
// Another program holding the file defers it to a later start.
void PreferenceFile::shrinkPages() {
    if (pageSize() == PAGE_SIZE) return;
    try {
        conn_->exec("PRAGMA journal_mode = DELETE");
        conn_->exec("PRAGMA page_size = " + std::to_string(PAGE_SIZE));
        conn_->exec("VACUUM");
    } catch (const SqliteError&) {
        // Left as it is for now.
    }
    conn_->exec("PRAGMA journal_mode = WAL");
}

// A folder that refuses the journal files still lets the file be read as it was last closed.
void PreferenceFile::openReadOnly(const std::filesystem::path& file) {
    try {
        conn_.emplace(file, Sqlite::Mode::ReadOnly);
        load();
    } catch (const SqliteError&) {
        conn_.emplace(file, Sqlite::Mode::Immutable);
        load();
    }
}

void PreferenceFile::load() {
    loaded_.clear();
    SqliteStatement rows = conn_->prepare("SELECT key, value FROM prefs");
    while (rows.step())
        loaded_.emplace(rows.columnText(0), columnValue(rows, 1));
}

// Prepared once per file: a commit every half second should not parse its SQL each time.
struct PreferenceFile::Statements {
    explicit Statements(Sqlite& conn)
        : begin(conn.prepare("BEGIN IMMEDIATE")),
          commit(conn.prepare("COMMIT")),
          clear(conn.prepare("DELETE FROM prefs")),
          upsert(
              conn.prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET "
                           "value = excluded.value")),
          remove(conn.prepare("DELETE FROM prefs WHERE key = ?1")) {}
    SqliteStatement begin, commit, clear, upsert, remove;
};

PreferenceFile::~PreferenceFile() = default;

void PreferenceFile::write(const Changes& changes, bool clearFirst, int lockWaitMs) {
    if (readOnlyReason_)
        throw SqliteError("the file cannot be written: " + *readOnlyReason_, SQLITE_READONLY);
    if (!statements_) statements_ = std::make_unique<Statements>(*conn_);
    Statements& sql = *statements_;
    conn_->setBusyTimeout(lockWaitMs);
    sql.begin.run();
    try {
        if (clearFirst) sql.clear.run();
        for (const auto& [key, value] : changes) {
            if (value) {
                bindValue(sql.upsert.bind(1, std::string_view(key)), 2, *value);
                sql.upsert.run();
            } else {
                sql.remove.bind(1, std::string_view(key)).run();
            }
        }
        sql.commit.run();
    } catch (const SqliteError&) {
        try {
            conn_->exec("ROLLBACK");
        } catch (const SqliteError&) {
            // SQLite already ended the transaction itself.
        }
        throw;
    }
}

}  // namespace platform
