/*
 * Feeds a text through the JSON library's event parser while counting open objects and arrays. An
 * event that returns false ends the parse at once, so check then reads the reason that enter or
 * parse_error left in refused_.
 */
#include "core/ConfigDepthCheck.h"

std::optional<std::string> ConfigDepthCheck::check(std::string_view text, int maxDepth) {
    ConfigDepthCheck events(maxDepth);
    if (nlohmann::json::sax_parse(text, &events)) return std::nullopt;
    return events.refused_.value_or("not JSON");
}

bool ConfigDepthCheck::enter() {
    // With a limit of 6, the sixth open level passes and the seventh is refused.
    if (++depth_ <= maxDepth_) return true;
    refused_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
    return false;
}

bool ConfigDepthCheck::leave() {
    --depth_;
    return true;
}

bool ConfigDepthCheck::parse_error(std::size_t position, const std::string&,
                                   const nlohmann::detail::exception&) {
    refused_ = "not JSON (at byte " + std::to_string(position) + ")";
    return false;
}
