// Writes the owned-item database the game ships: the items table, no rows.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalog/ItemTableSchema.h"

// Rebuilds the file from scratch on each run; exits with 2 for wrong usage and 1 for an SQLite
// error.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_layout_db OUTPUT\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    // sqlite3_open would reopen an existing file and keep its old rows.
    std::filesystem::remove(out, ec);
    sqlite3* db = nullptr;
    std::string sql = ItemTableSchema::createTable(ItemTableSchema::TABLE_NAME);
    int rc = sqlite3_open(out.c_str(), &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    // db stays null if SQLite could not allocate the handle, so the text then comes from rc.
    if (rc != SQLITE_OK)
        std::fprintf(stderr, "gen_layout_db: %s\n", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // A failed open can still leave a handle to release; null is a no-op.
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}
