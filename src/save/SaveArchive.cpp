#include "save/SaveArchive.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "save/Base64.h"
#include "save/Sha256.h"

using nlohmann::json;
using platform::PreferenceBytes;
using platform::PreferenceValue;
using Kind = SaveArchiveError::Kind;

namespace {

constexpr std::string_view SUFFIX = "}\n";

[[noreturn]] void damaged(const std::string& reason) {
    throw SaveArchiveError(Kind::Damaged, "it is damaged: " + reason);
}

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

json textValue(const std::string& text) {
    try {
        json value = {{"text", text}};
        value.dump();
        return value;
    } catch (const json::type_error&) {
        // Not UTF-8: JSON cannot carry it as text.
        return {{"text_base64", Base64::encode(bytesOf(text))}};
    }
}

json encode(const PreferenceValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int64_t>) {
                return {{"int", v}};
            } else if constexpr (std::is_same_v<T, double>) {
                if (std::isinf(v)) return {{"float", v > 0 ? "inf" : "-inf"}};
                return {{"float", v}};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return textValue(v);
            } else {
                return {{"bytes", Base64::encode(v.data)}};
            }
        },
        value);
}

std::vector<uint8_t> decodeBase64(const json& text, const std::string& key) {
    auto bytes = text.is_string() ? Base64::decode(text.get<std::string>()) : std::nullopt;
    if (!bytes) damaged("the bytes of \"" + key + "\" are not Base64");
    return *bytes;
}

double decodeFloat(const json& v, const std::string& key) {
    if (v.is_number()) return v.get<double>();
    if (v == "inf") return std::numeric_limits<double>::infinity();
    if (v == "-inf") return -std::numeric_limits<double>::infinity();
    damaged("\"" + key + "\" is not a number");
}

PreferenceValue decode(const std::string& key, const json& entry) {
    if (!entry.is_object() || entry.size() != 1) damaged("\"" + key + "\" is not one typed value");
    const std::string& kind = entry.begin().key();
    const json& v = entry.begin().value();
    if (kind == "int") {
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > INT64_MAX))
            damaged("\"" + key + "\" is not a 64-bit integer");
        return v.get<int64_t>();
    }
    if (kind == "float") return decodeFloat(v, key);
    if (kind == "text" && v.is_string()) return v.get<std::string>();
    if (kind == "text_base64") {
        std::vector<uint8_t> bytes = decodeBase64(v, key);
        return std::string(bytes.begin(), bytes.end());
    }
    if (kind == "bytes") return PreferenceBytes{decodeBase64(v, key)};
    damaged("\"" + key + "\" has no value of a known kind");
}

}  // namespace

std::string SaveArchive::prefix(int version, const std::string& checksum) {
    return std::string("{\"format\":\"") + FORMAT + "\",\"version\":" + std::to_string(version) +
           ",\"sha256\":\"" + checksum + "\",\"values\":";
}

std::string SaveArchive::write(const Values& values) {
    json body = json::object();
    for (const auto& [key, value] : values)
        body[key] = encode(value);
    // Keys that are not UTF-8 cannot be JSON; the game never writes one.
    std::string text = body.dump(-1, ' ', false, json::error_handler_t::replace);
    return prefix(VERSION, Sha256::hex(text)) + text + std::string(SUFFIX);
}

// The format and version, read before the rest: a newer format may lay out the rest otherwise.
int SaveArchive::checkedVersion(std::string_view text) {
    const std::string start = std::string("{\"format\":\"") + FORMAT + "\",\"version\":";
    if (!text.starts_with(start)) throw SaveArchiveError(Kind::NotOurs, "it is not a Marlo save file");
    size_t end = text.find_first_not_of("0123456789", start.size());
    std::string digits(text.substr(start.size(), end == std::string_view::npos ? 0 : end - start.size()));
    if (digits.empty() || digits.size() > 6 || digits[0] == '0' || text[end] != ',')
        damaged("its format version cannot be read");
    int version = std::stoi(digits);
    if (version > VERSION)
        throw SaveArchiveError(Kind::Newer, "it was exported by a newer version of the game (save format " +
                                                digits + "; this version reads format " +
                                                std::to_string(VERSION) + " and older)");
    return version;
}

// Nothing is parsed before the checksum holds: a crafted file costs no more than its hash.
SaveArchive::Values SaveArchive::read(std::string_view text) {
    if (text.size() > MAX_BYTES) throw SaveArchiveError(Kind::NotOurs, "it is far too large to be a save");
    const std::string_view body = checkedBody(text, checkedVersion(text));
    json values = json::parse(body, nullptr, false);
    if (values.is_discarded()) damaged("it is not laid out as the game writes it");
    return readValues(values);
}

// The values' text, once the checksum in front of it is found to be its own.
std::string_view SaveArchive::checkedBody(std::string_view text, int version) {
    const std::string lead = prefix(version, "");
    const std::string_view before = std::string_view(lead).substr(0, lead.find("\"\""));
    const std::string_view after = std::string_view(lead).substr(before.size() + 1);
    if (!text.ends_with(SUFFIX)) damaged("it is cut short or is not whole JSON");
    if (!text.starts_with(before) || text.size() < before.size() + 1 + CHECKSUM_DIGITS + after.size())
        damaged("its checksum is missing");
    const std::string_view checksum = text.substr(before.size() + 1, CHECKSUM_DIGITS);
    const size_t start = before.size() + 1 + CHECKSUM_DIGITS + after.size();
    if (text.substr(before.size(), 1) != "\"" || text.substr(start - after.size(), after.size()) != after ||
        text.size() < start + SUFFIX.size())
        damaged("it is not laid out as the game writes it");
    const std::string_view body = text.substr(start, text.size() - start - SUFFIX.size());
    if (Sha256::hex(body) != checksum) damaged("its checksum does not match what it holds");
    return body;
}

SaveArchive::Values SaveArchive::readValues(const json& values) {
    if (!values.is_object()) damaged("its values are not a JSON object");
    Values out;
    for (const auto& [key, entry] : values.items())
        out.emplace(key, decode(key, entry));
    return out;
}
