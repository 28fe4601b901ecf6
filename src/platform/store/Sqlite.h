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

    // Opens the database file, creating it when missing; IN_MEMORY gives a private database.
    explicit Sqlite(const std::filesystem::path& file);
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

private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform
