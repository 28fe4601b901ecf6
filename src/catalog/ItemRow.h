#pragma once
#include <any>
#include <map>
#include <string>

// One owned item outside the store: column name to value ("id", "master_id", "status", "type",
// "sorting_order" as int; "position_x", "position_y" as float). Rows from the database hold
// its own kinds until they are converted.
using ItemRow = std::map<std::string, std::any>;
