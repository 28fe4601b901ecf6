#pragma once
#include <string>

// The owned-item database: the file the game ships and the table it keeps its rows in. The
// build generates the shipped file from this, and a data folder without one gets the table.
class ItemTableSchema {
public:
    static constexpr const char* FILE_NAME = "layout.db";
    static constexpr const char* TABLE_NAME = "items";

    static std::string createTable(const std::string& table) {
        return "CREATE TABLE IF NOT EXISTS " + table +
               " (id INTEGER PRIMARY KEY, master_id INTEGER, position_x REAL, position_y REAL, status "
               "INTEGER,"
               " type INTEGER, sorting_order INTEGER)";
    }
};
