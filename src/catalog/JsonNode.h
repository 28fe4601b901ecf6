#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// A read-only value of a parsed master. A missing field or element is an empty node that
// equals none; an empty node reads as the empty text and 0. Copies share the document.
class JsonNode {
public:
    JsonNode() = default;
    // The whole document.
    explicit JsonNode(nlohmann::json document);

    bool isNone() const { return value_ == nullptr; }
    bool operator==(std::nullptr_t) const { return isNone(); }

    // Elements of a list; 0 for anything else.
    size_t count() const;
    JsonNode operator[](size_t index) const;
    JsonNode operator[](const std::string& field) const;
    // Whether a record has the field, whatever its value.
    bool has(const std::string& field) const;

    // A text as it is, a number as its decimal text; empty for none.
    std::string asString() const;
    // A whole number, or a text of decimal digits; 0 for anything else.
    int asInt() const;

private:
    JsonNode(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* value);
    static int parseDigits(const std::string& text);

    std::shared_ptr<const nlohmann::json> document_;
    const nlohmann::json* value_ = nullptr;
};
