#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/store/SqliteError.h"
#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace platform {

// One open SQLite connection, closed on destruction. Failures throw SqliteError.
class Sqlite {
public:
    static constexpr const char* IN_MEMORY = ":memory:";

    enum class Mode {
        ReadWrite,  // created when missing
        ReadOnly,   // never written, but it takes part in the file's locking
        Immutable,  // read as a plain file: no locks, no journal files (a folder that refuses them)
    };

    // Opens the database file; IN_MEMORY gives a private database.
    explicit Sqlite(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);
    ~Sqlite();
    Sqlite(Sqlite&& other) noexcept;
    Sqlite& operator=(Sqlite&& other) noexcept;
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    // Runs statements without parameters (schema, pragmas, transaction control).
    void exec(std::string_view sql);
    SqliteStatement prepare(std::string_view sql);
    // Rows changed by the last statement, and the row id of the last insert.
    int changes() const;
    int64_t lastInsertRowId() const;
    // True when the file could only be opened for reading.
    bool readOnly() const;
    // How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
    void setBusyTimeout(int milliseconds);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform
