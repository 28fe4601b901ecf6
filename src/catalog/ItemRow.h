#pragma once
#include <any>
#include <map>
#include <string>

// A row of the item database, column name to value ("id", "master_id", "status", "type",
// "sorting_order", "position_x", "position_y") in the kinds SQLite hands out; the game reads it
// only as a UserItem.
using ItemRow = std::map<std::string, std::any>;
