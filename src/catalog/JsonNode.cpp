/*
 * Gives read-only access to a parsed JSON document through small nodes, each holding a share of
 * the document and a raw pointer into it, so a child stays valid after its root is gone. A failed
 * lookup returns an empty node, so lookups can be chained without checks in between.
 */
#include "catalog/JsonNode.h"

#include <charconv>
#include <cmath>
#include <limits>

JsonNode::JsonNode(nlohmann::json document)
    : document_(std::make_shared<const nlohmann::json>(std::move(document))) {
    value_ = document_.get();
}

JsonNode::JsonNode(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value)
    : document_(std::move(document)), value_(value) {}

size_t JsonNode::count() const {
    return value_ && value_->is_array() ? value_->size() : 0;
}

JsonNode JsonNode::operator[](size_t index) const {
    // count is 0 for an empty node or a non-list, so this one test covers those as well as an
    // index past the end.
    if (index >= count()) return {};
    return {document_, &(*value_)[index]};
}

JsonNode JsonNode::operator[](const std::string& field) const {
    if (!value_ || !value_->is_object()) return {};
    auto it = value_->find(field);
    if (it == value_->end()) return {};
    return {document_, &*it};
}

bool JsonNode::has(const std::string& field) const {
    return !(*this)[field].isNone();
}

std::string JsonNode::asString() const {
    if (!value_ || value_->is_null()) return "";
    if (value_->is_string()) return value_->get<std::string>();
    // Anything else comes out as its JSON text, so true reads as "true".
    return value_->dump();
}

int JsonNode::asInt() const {
    if (!value_) return 0;
    if (value_->is_string()) return parseDigits(value_->get<std::string>());
    // Tested first because is_number_integer is also true for unsigned values, and a huge one
    // would not fit the int64_t used there.
    if (value_->is_number_unsigned()) {
        uint64_t whole = value_->get<uint64_t>();
        return whole <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(whole) : 0;
    }
    if (value_->is_number_integer()) {
        int64_t whole = value_->get<int64_t>();
        bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(whole) : 0;
    }
    if (!value_->is_number_float()) return 0;
    // 12.0 is a whole number written with a point; 12.5 is not one.
    double number = value_->get<double>();
    // The range is checked before the cast, since converting a double that does not fit an int is
    // undefined.
    bool whole = std::floor(number) == number && number >= std::numeric_limits<int>::min() &&
                 number <= std::numeric_limits<int>::max();
    return whole ? static_cast<int>(number) : 0;
}

// Decimal digits with an optional minus, nothing else; 0 when it is not one or does not fit.
int JsonNode::parseDigits(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12a" yields 12 but stops short of
    // the end, so the result is 0.
    if (error != std::errc() || stop != end) return 0;
    return value;
}
