/*
 * Ties the column names of the string table to the record's members, so MasterBase can fill a row
 * by name; an unlisted name yields monostate and is ignored.
 */
#include "ui/StringMaster.h"

#include <array>

namespace {
const std::array<MasterBase::Field<StringMaster>, 3> FIELDS{{
    {"key", &StringMaster::key},
    {"ja", &StringMaster::ja},
    {"en", &StringMaster::en},
}};
}  // namespace

MasterBase::Target StringMaster::fieldNamed(std::string_view name) {
    return findField<StringMaster>(*this, FIELDS, name);
}
