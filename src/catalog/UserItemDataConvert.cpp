/*
 * Builds UserItem records from database rows by column name, passing each value through one
 * conversion to double and then to the type of the field.
 */
#include "catalog/UserItemDataConvert.h"

#include <cmath>
#include <cstdint>

std::vector<UserItem> UserItemDataConvert::toRecordList(const std::vector<ItemRow>& rows) {
    std::vector<UserItem> out;
    out.reserve(rows.size());
    for (const ItemRow& row : rows)
        out.push_back(toRecord(row));
    return out;
}

UserItem UserItemDataConvert::toRecord(const ItemRow& row) {
    UserItem item;
    item.id = toInt(row, "id");
    item.master_id = toInt(row, "master_id");
    item.position_x = toFloat(row, "position_x");
    item.position_y = toFloat(row, "position_y");
    item.status = toInt(row, "status");
    item.type = toInt(row, "type");
    item.sorting_order = toInt(row, "sorting_order");
    return item;
}

int UserItemDataConvert::toInt(const ItemRow& row, const std::string& column) {
    auto it = row.find(column);
    // Rounds to the nearest whole number instead of cutting, so a stored 2.9999 reads as 3.
    return it == row.end() ? 0 : static_cast<int>(std::lround(number(it->second)));
}

float UserItemDataConvert::toFloat(const ItemRow& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? 0 : static_cast<float>(number(it->second));
}

double UserItemDataConvert::number(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing. It matches the
    // exact stored type and converts nothing, so each number kind has its own test.
    if (const int* i = std::any_cast<int>(&value)) return *i;
    if (const int64_t* l = std::any_cast<int64_t>(&value)) return static_cast<double>(*l);
    if (const float* f = std::any_cast<float>(&value)) return *f;
    if (const double* d = std::any_cast<double>(&value)) return *d;
    return 0;
}
