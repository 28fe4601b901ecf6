#include "catalog/UserItemDataConvert.h"

#include <cmath>
#include <cstdint>

namespace {
template <class To, class From>
std::vector<To> convertAll(const std::vector<From>& list, To (*convert)(const From&)) {
    std::vector<To> out;
    out.reserve(list.size());
    for (const From& each : list)
        out.push_back(convert(each));
    return out;
}
}  // namespace

std::vector<ItemRow> UserItemDataConvert::toRowList(const std::vector<UserItem>& items) {
    return convertAll(items, &UserItemDataConvert::toRow);
}

ItemRow UserItemDataConvert::toRow(const UserItem& item) {
    return {{"id", item.id},
            {"master_id", item.master_id},
            {"position_x", item.position_x},
            {"position_y", item.position_y},
            {"status", item.status},
            {"type", item.type},
            {"sorting_order", item.sorting_order}};
}

std::vector<UserItem> UserItemDataConvert::toRecordList(const std::vector<ItemRow>& rows) {
    return convertAll(rows, &UserItemDataConvert::toRecord);
}

UserItem UserItemDataConvert::toRecord(const ItemRow& row) {
    UserItem item = fromValues(row);
    item.id = toInt(row, "id");
    return item;
}

UserItem UserItemDataConvert::fromValues(const ItemRow& values) {
    UserItem item;
    item.master_id = toInt(values, "master_id");
    item.position_x = toFloat(values, "position_x");
    item.position_y = toFloat(values, "position_y");
    item.status = toInt(values, "status");
    item.type = toInt(values, "type");
    item.sorting_order = toInt(values, "sorting_order");
    return item;
}

int UserItemDataConvert::toInt(const ItemRow& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? 0 : static_cast<int>(std::lround(number(it->second)));
}

float UserItemDataConvert::toFloat(const ItemRow& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? 0 : static_cast<float>(number(it->second));
}

double UserItemDataConvert::number(const std::any& value) {
    if (const int* i = std::any_cast<int>(&value)) return *i;
    if (const int64_t* l = std::any_cast<int64_t>(&value)) return static_cast<double>(*l);
    if (const float* f = std::any_cast<float>(&value)) return *f;
    if (const double* d = std::any_cast<double>(&value)) return *d;
    return 0;
}
