/*
 * Searches the rows in order for an id; an unknown one yields the shared blank record, so callers
 * always get a valid reference.
 */
#include "ui/StringMasterTable.h"

#include <algorithm>

const StringMaster& StringMasterTable::get(const std::string& key) const {
    auto it =
        std::find_if(masters.begin(), masters.end(), [&](const StringMaster& m) { return m.key == key; });
    return it == masters.end() ? notFound_ : *it;
}
