#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/MasterBase.h"

// The parts of loading a table that do not depend on the record type.
namespace master_table {
// The text of a table resource, or nothing (logged) when it is missing.
std::optional<std::string> loadResource(const std::string& filePath);
// Trimmed, without carriage returns, cut at every line feed; the last line is always empty.
std::vector<std::string> lines(std::string_view text);
// Cut at every comma: no quoting, no trimming.
std::vector<std::string> cells(std::string_view line);
// Logs every column name that the header repeats; the first such column is the one read.
void warnRepeatedColumns(const std::vector<std::string>& header);
void warnCantLoad(const std::string& line);
std::map<std::string, std::string> row(const std::vector<std::string>& header,
                                       const std::vector<std::string>& cells);
}  // namespace master_table

// A comma-separated master table: a header of column names, then one record per line.
template <class T>
class MasterTableBase {
    static_assert(std::is_base_of_v<MasterBase, T> && std::is_default_constructible_v<T>);

public:
    const std::vector<T>& All() const { return masters; }

    // Loads the text resource at filePath; a missing resource keeps the rows already loaded.
    void Load(const std::string& filePath) {
        if (auto text = master_table::loadResource(filePath)) LoadText(*text);
    }

    // Replaces the rows with those of a table given as text.
    void LoadText(std::string_view text) {
        std::vector<std::string> lines = master_table::lines(text);
        std::vector<std::string> headerElements = master_table::cells(lines.front());
        master_table::warnRepeatedColumns(headerElements);
        masters.clear();
        for (size_t i = 1; i < lines.size(); ++i)
            ParseLine(lines[i], headerElements);
    }

protected:
    std::vector<T> masters;

private:
    void ParseLine(const std::string& line, const std::vector<std::string>& headerElements) {
        std::vector<std::string> elements = master_table::cells(line);
        if (elements.size() == 1) return;
        if (elements.size() != headerElements.size()) {
            master_table::warnCantLoad(line);
            return;
        }
        T record;
        record.Load(master_table::row(headerElements, elements));
        masters.push_back(std::move(record));
    }
};
