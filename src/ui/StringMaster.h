#pragma once
#include <optional>
#include <string>

#include "ui/MasterBase.h"

// One row of the string table: a text id and its text in each language.
class StringMaster : public MasterBase {
public:
    std::optional<std::string> key;
    std::optional<std::string> ja;
    std::optional<std::string> en;

protected:
    Target fieldNamed(std::string_view name) override;
};
