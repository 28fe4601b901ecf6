/*
 * Follows the JSON parser's events with a small state machine and fills the map as each value
 * arrives. A value takes the state from Values through Entry, Kind and Given back to Values, while
 * the key and kind wait in members for the scalar that completes them. An entry with no kind, or
 * with two, meets an event its state does not allow. Such refusals are exceptions thrown out
 * through the parser.
 */
#include "save/SaveValuesReader.h"

#include <cmath>
#include <limits>

#include "save/Base64.h"

using nlohmann::json;
using platform::PreferenceBytes;
using platform::PreferenceValue;

namespace {

std::vector<uint8_t> decodeBase64(const json& text, const std::string& key) {
    auto bytes = text.is_string() ? Base64::decode(text.get<std::string>()) : std::nullopt;
    if (!bytes) throw SaveArchiveError::damaged("the bytes of \"" + key + "\" are not Base64");
    return *bytes;
}

// A whole number is accepted as well: 3 reads as 3.0.
double decodeFloat(const json& v, const std::string& key) {
    if (v.is_number()) return v.get<double>();
    if (v == "inf") return std::numeric_limits<double>::infinity();
    if (v == "-inf") return -std::numeric_limits<double>::infinity();
    throw SaveArchiveError::damaged("\"" + key + "\" is not a number");
}

// A list or an object is no value of any kind: each kind refuses it as it refuses a wrong scalar.
PreferenceValue decode(const std::string& key, const std::string& kind, const json& v) {
    if (kind == "int") {
        // The parser hands over whole numbers without a minus sign as unsigned, so
        // 9223372036854775808 must be caught here before the conversion wraps it. Numbers too
        // large for either integer type arrive as floats and fail the first test.
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX))
            throw SaveArchiveError::damaged("\"" + key + "\" is not a 64-bit integer");
        return v.get<int64_t>();
    }
    if (kind == "float") return decodeFloat(v, key);
    if (kind == "text" && v.is_string()) return v.get<std::string>();
    if (kind == "text_base64") {
        std::vector<uint8_t> bytes = decodeBase64(v, key);
        return std::string(bytes.begin(), bytes.end());
    }
    if (kind == "bytes") return PreferenceBytes{decodeBase64(v, key)};
    throw SaveArchiveError::damaged("\"" + key + "\" has no value of a known kind");
}

}  // namespace

SaveArchive::Values SaveValuesReader::read(std::string_view text) {
    SaveValuesReader events;
    // The parse is also false when anything but white space follows the outer object.
    if (!json::sax_parse(text, &events) || events.at_ != At::End)
        throw SaveArchiveError::damaged("it is not laid out as the game writes it");
    return std::move(events.values_);
}

bool SaveValuesReader::start_object(std::size_t) {
    switch (at_) {
        case At::Start:
            at_ = At::Values;
            return true;
        case At::Values:
            at_ = At::Entry;
            return true;
        case At::Kind:
            // Passed on as a value so that decode refuses it by kind: {"int":{}} is reported as
            // not a 64-bit integer.
            return scalar(json::object());
        default:
            notOneTypedValue();
    }
}

// A name in the outer object leaves the state at Values, because only the brace after it opens an
// entry. In {"coins":5} the 5 therefore reaches scalar in the wrong state and is refused.
bool SaveValuesReader::key(string_t& name) {
    if (at_ == At::Entry) {
        kind_ = std::move(name);
        at_ = At::Kind;
        return true;
    }
    if (at_ != At::Values) notOneTypedValue();
    // JSON parsers let a name repeat. The earlier value is already in the map by now, so the
    // lookup finds it.
    if (values_.contains(name)) throw SaveArchiveError::damaged("\"" + name + "\" is given twice");
    if (values_.size() == MAX_VALUES)
        throw SaveArchiveError::damaged("it holds more than " + std::to_string(MAX_VALUES) + " values");
    key_ = std::move(name);
    return true;
}

// In state Values the brace closes the outer object, which may be empty; otherwise it closes an
// entry, which must have been given its value.
bool SaveValuesReader::end_object() {
    if (at_ == At::Values) {
        at_ = At::End;
        return true;
    }
    if (at_ != At::Given) notOneTypedValue();
    at_ = At::Values;
    return true;
}

bool SaveValuesReader::scalar(json v) {
    if (at_ == At::Start) throw SaveArchiveError::damaged("its values are not a JSON object");
    if (at_ != At::Kind) notOneTypedValue();
    values_.emplace(key_, decode(key_, kind_, v));
    at_ = At::Given;
    return true;
}

void SaveValuesReader::notOneTypedValue() const {
    throw SaveArchiveError::damaged("\"" + key_ + "\" is not one typed value");
}

// Returning false makes sax_parse return false, and read reports that in its own words.
bool SaveValuesReader::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
}
