/*
 * Wraps a connection handle of the SQLite C library: the constructor opens it, the destructor
 * closes it, and a move hands it over. Failures of opening and of exec() become SqliteError with
 * SQLite's message and code.
 */
#include "platform/store/Sqlite.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace platform {

namespace {
// A file: URI of the path, for the open modes that only URIs can ask for.
std::string uriOf(const std::filesystem::path& file, const char* query) {
    // Bytes with a meaning in a URI are escaped, as '?' would start the query and '#' the
    // fragment: "a#b.db" becomes "file:a%23b.db" before the query is added.
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7F) {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + query;
}
}  // namespace

Sqlite::Sqlite(const std::filesystem::path& file, Mode mode) {
    std::string name = file.string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // An in-memory database ignores the mode, since a read-only one could never be filled.
    if (mode != Mode::ReadWrite && file != IN_MEMORY) {
        name = uriOf(file, mode == Mode::Immutable ? "?mode=ro&immutable=1" : "?mode=ro");
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually leaves a handle even when the open fails. The message is copied before
        // the close, and the close is done here because the destructor does not run after a
        // throwing constructor.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqliteError("cannot open " + file.string() + ": " + message, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
}

Sqlite::~Sqlite() {
    // With close_v2, a statement that outlives this object keeps the connection alive until it is
    // finalized.
    sqlite3_close_v2(db_);
}

Sqlite::Sqlite(Sqlite&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Sqlite& Sqlite::operator=(Sqlite&& other) noexcept {
    std::swap(db_, other.db_);
    return *this;
}

void Sqlite::exec(std::string_view sql) {
    char* error = nullptr;
    // The copy supplies the terminating zero that a string_view may lack.
    int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK) return;
    std::string message = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    throw SqliteError(message, rc);
}

SqliteStatement Sqlite::prepare(std::string_view sql) {
    return SqliteStatement(db_, sql);
}

int Sqlite::changes() const {
    return sqlite3_changes(db_);
}

int64_t Sqlite::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

bool Sqlite::readOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

void Sqlite::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

}  // namespace platform
