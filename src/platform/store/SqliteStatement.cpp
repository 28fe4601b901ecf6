/*
 * Wraps one compiled statement: bind values, step() through the rows and read columns between
 * steps. Result codes that signal failure are turned into SqliteError with the connection's
 * message, so the connection must still be open while the statement is in use.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/store/SqliteError.h"

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed, so the text needs no terminating zero. With no tail pointer asked for,
    // only the first statement in the text is compiled and the rest goes unnoticed.
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) throw SqliteError(std::string(sqlite3_errmsg(db)) + " in: " + std::string(sql), rc);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

// The source keeps a null statement, which sqlite3_finalize ignores.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    std::swap(db_, other.db_);
    std::swap(stmt_, other.stmt_);
    return *this;
}

void SqliteStatement::check(int rc) const {
    if (rc != SQLITE_OK) throw SqliteError(sqlite3_errmsg(db_), rc);
}

SqliteStatement& SqliteStatement::bind(int index, int value) {
    check(sqlite3_bind_int(stmt_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
    // away before step().
    check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, std::span<const uint8_t> bytes) {
    check(sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    check(sqlite3_bind_null(stmt_, index));
    return *this;
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        // The bindings survive this reset, so the next step() runs the same query again from its
        // first row.
        sqlite3_reset(stmt_);
        return false;
    }
    // The error is built before the reset, while the connection's message still belongs to this
    // failure.
    SqliteError error(sqlite3_errmsg(db_), rc);
    sqlite3_reset(stmt_);
    throw error;
}

void SqliteStatement::run() {
    // Rows, if there are any, are discarded; the last step() leaves the statement reset and ready
    // to be bound again.
    while (step()) {
    }
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string SqliteStatement::columnName(int column) const {
    return sqlite3_column_name(stmt_, column);
}

SqliteStatement::Type SqliteStatement::columnType(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return Type::Integer;
        case SQLITE_FLOAT:
            return Type::Float;
        case SQLITE_TEXT:
            return Type::Text;
        case SQLITE_BLOB:
            return Type::Blob;
        default:
            return Type::Null;
    }
}

// SQLite keeps only the low 32 bits here: a stored 4294967297 reads as 1. Use columnInt64 for
// numbers that may be larger than an int.
int SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int(stmt_, column);
}

int64_t SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::columnText(int column) const {
    // The text is fetched before its length, since fetching may convert the value and change its
    // size. Taking the byte count keeps embedded zeros; NULL gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::vector<uint8_t> SqliteStatement::columnBlob(int column) const {
    // SQLite returns a null pointer for an empty blob as well as for NULL, so both give an empty
    // vector; columnType() tells them apart.
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, column));
    return bytes ? std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(stmt_, column))
                 : std::vector<uint8_t>();
}

}  // namespace platform
