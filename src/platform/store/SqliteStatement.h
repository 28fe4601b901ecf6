#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared statement; values always go in as bound parameters (index from 1), never into
// the text. Failures throw SqliteError and leave the statement reset.
class SqliteStatement {
public:
    enum class Type { Integer, Float, Text, Blob, Null };

    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, int value);
    SqliteStatement& bind(int index, int64_t value);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bindBlob(int index, std::span<const uint8_t> bytes);
    SqliteStatement& bindNull(int index);

    // Moves to the next row: true while there is one. At the end the statement resets itself,
    // so a finished query holds no read lock.
    bool step();
    // Runs a statement that yields no rows.
    void run();
    // Back to the start, keeping the bindings; call it when leaving a query before its end.
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    Type columnType(int column) const;
    int columnInt(int column) const;
    int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    std::vector<uint8_t> columnBlob(int column) const;

private:
    void check(int rc) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace platform
