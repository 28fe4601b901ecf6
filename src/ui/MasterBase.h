#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// A row of a master table. Each record type lists its named fields once (name -> member
// pointer); Load fills them from the cells of a row by column name. A field stays absent
// until a cell sets it.
class MasterBase {
public:
    template <class Record>
    using Member = std::variant<std::optional<int32_t> Record::*, std::optional<std::string> Record::*,
                                std::optional<double> Record::*, std::optional<float> Record::*>;

    template <class Record>
    struct Field {
        std::string_view name;
        Member<Record> member;
    };

    virtual ~MasterBase() = default;

    // Sets every field whose name is a column of the row; other columns are ignored.
    void Load(const std::map<std::string, std::string>& param);
    void SetField(const std::string& key, const std::string& value);

protected:
    using Target = std::variant<std::monostate, std::optional<int32_t>*, std::optional<std::string>*,
                                std::optional<double>*, std::optional<float>*>;

    // The field called `name` of this record, or monostate when the type has none.
    virtual Target fieldNamed(std::string_view name) = 0;

    template <class Record>
    static Target findField(Record& self, std::span<const Field<Record>> fields, std::string_view name) {
        for (const auto& f : fields) {
            if (f.name == name)
                return std::visit([&](auto member) -> Target { return &(self.*member); }, f.member);
        }
        return {};
    }
};
