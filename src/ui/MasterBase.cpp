#include "ui/MasterBase.h"

#include <charconv>
#include <type_traits>

#include "platform/core/Context.h"

namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    // A leading plus sign is valid decimal notation but from_chars does not take it.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    Number n{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

template <class Number>
void setNumber(std::optional<Number>& field, const std::string& key, const std::string& value) {
    // A cell that is not a number leaves the field absent; the rest of the row still loads.
    if (auto n = parseNumber<Number>(value)) {
        field = *n;
    } else {
        platform::Context::current().log().warn("not a number in column " + key + ": " + value);
    }
}

}  // namespace

void MasterBase::Load(const std::map<std::string, std::string>& param) {
    for (const auto& [key, value] : param)
        SetField(key, value);
}

void MasterBase::SetField(const std::string& key, const std::string& value) {
    std::visit(
        [&](auto field) {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, std::optional<std::string>*>) {
                *field = value;
            } else if constexpr (!std::is_same_v<F, std::monostate>) {
                // An empty numeric cell counts as zero.
                setNumber(*field, key, value.empty() ? std::string("0") : value);
            }
        },
        fieldNamed(key));
}
