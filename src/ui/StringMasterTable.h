#pragma once
#include <string>

#include "ui/MasterTableBase.h"
#include "ui/StringMaster.h"

// The string table: every text the player reads, by text id, in each language.
class StringMasterTable : public MasterTableBase<StringMaster> {
public:
    static constexpr const char* FilePath = "Master/StringMaster";

    using MasterTableBase::Load;
    void Load() { Load(FilePath); }

    // The first row with this id, or a row with every field absent.
    const StringMaster& get(const std::string& key) const;

private:
    StringMaster notFound_;
};
