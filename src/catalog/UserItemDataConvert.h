#pragma once
#include <any>
#include <vector>

#include "catalog/ItemRow.h"
#include "save/UserItem.h"

// Owned items from the rows of the item database to their records. Reading a row takes any number
// kind (the database hands out 64-bit integers and doubles); a missing column reads as 0.
class UserItemDataConvert {
public:
    static std::vector<UserItem> toRecordList(const std::vector<ItemRow>& rows);
    static UserItem toRecord(const ItemRow& row);

    static int toInt(const ItemRow& row, const std::string& column);
    static float toFloat(const ItemRow& row, const std::string& column);
    // Any number kind as a double; 0 for anything else.
    static double number(const std::any& value);
};
