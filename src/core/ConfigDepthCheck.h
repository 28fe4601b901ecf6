#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reads a JSON text as events, without building it, to refuse one that is not JSON or that nests
// deeper than allowed before anything recursive touches it.
class ConfigDepthCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    // Why the text is refused, or none.
    static std::optional<std::string> check(std::string_view text, int maxDepth);

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override;

private:
    explicit ConfigDepthCheck(int maxDepth) : maxDepth_(maxDepth) {}
    bool enter();
    bool leave();

    int maxDepth_;
    int depth_ = 0;
    std::optional<std::string> refused_;
};
