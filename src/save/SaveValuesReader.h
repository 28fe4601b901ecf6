#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "save/SaveArchive.h"

// The values of an exported save, read from the parser's events straight into values: no tree of
// the text is built, and a text that leaves the shape the game writes ({"key": {"kind": value}},
// at most MAX_VALUES of them) is refused at the event where it leaves it.
class SaveValuesReader : public nlohmann::json_sax<nlohmann::json> {
public:
    // Far more values than a save holds (a played one has about a hundred).
    static constexpr std::size_t MAX_VALUES = 10000;

    // Throws SaveArchiveError.
    static SaveArchive::Values read(std::string_view text);

    bool null() override { return scalar(nullptr); }
    bool boolean(bool v) override { return scalar(v); }
    bool number_integer(number_integer_t v) override { return scalar(v); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(v); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(v); }
    bool string(string_t& v) override { return scalar(std::move(v)); }
    bool binary(binary_t&) override { return scalar(nullptr); }
    bool start_object(std::size_t) override;
    bool key(string_t& name) override;
    bool end_object() override;
    bool start_array(std::size_t) override { return scalar(nlohmann::json::array()); }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override;

private:
    // Where the next event falls.
    enum class At { Start, Values, Entry, Kind, Given, End };

    SaveValuesReader() = default;
    bool scalar(nlohmann::json v);
    [[noreturn]] void notOneTypedValue() const;

    At at_ = At::Start;
    std::string key_, kind_;
    SaveArchive::Values values_;
};
