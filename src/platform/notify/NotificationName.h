#pragma once
#include <string>
#include <string_view>

namespace platform {

// The name of a notification. It is never made from a text on the fly: a game keeps its names
// as constants in one table, so a misspelt one is a build error rather than a post nobody hears.
class NotificationName {
public:
    explicit constexpr NotificationName(std::string_view text) : text_(text) {}

    constexpr std::string_view text() const { return text_; }
    std::string str() const { return std::string(text_); }

    constexpr bool operator==(const NotificationName&) const = default;

private:
    std::string_view text_;
};

}  // namespace platform
