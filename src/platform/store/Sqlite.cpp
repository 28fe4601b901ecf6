#include "platform/store/Sqlite.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace platform {

Sqlite::Sqlite(const std::filesystem::path& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqliteError("cannot open " + file.string() + ": " + message, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
}

Sqlite::~Sqlite() {
    sqlite3_close_v2(db_);
}

Sqlite::Sqlite(Sqlite&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Sqlite& Sqlite::operator=(Sqlite&& other) noexcept {
    std::swap(db_, other.db_);
    return *this;
}

void Sqlite::exec(std::string_view sql) {
    char* error = nullptr;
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

}  // namespace platform
