/*
 * Turns a map of stored values into one line of JSON guarded by a checksum, and back. Writing
 * dumps the values first, hashes exactly that text and then puts the lead in front. Reading works
 * from the outside in: size, format and version, layout, checksum, and only then the parser of the
 * values. Both directions build the lead with the same function, so a change to it also changes
 * which files are accepted.
 */
#include "save/SaveArchive.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "save/Base64.h"
#include "save/SaveValuesReader.h"
#include "save/Sha256.h"

using nlohmann::json;
using platform::PreferenceBytes;
using platform::PreferenceValue;
using Kind = SaveArchiveError::Kind;

namespace {

// Closes the outer object only; the brace that closes the values belongs to the hashed text. A
// file that has lost its final newline no longer ends this way and is refused.
constexpr std::string_view SUFFIX = "}\n";

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// The trial dump is made only for its exception: the library checks for UTF-8 when it dumps, not
// when the value is built.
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
                // JSON has no number for infinity and the library would dump it as null, so it
                // goes out as a word.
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

}  // namespace

std::string SaveArchive::prefix(int version, const std::string& checksum) {
    return std::string("{\"format\":\"") + FORMAT + "\",\"version\":" + std::to_string(version) +
           ",\"sha256\":\"" + checksum + "\",\"values\":";
}

std::string SaveArchive::write(const Values& values) {
    // Starts as an object so that an empty map dumps as {} and not as null, which the reader
    // refuses. The whole file then ends in {}} and a newline.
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
    // When the digits run to the end of the text, end is npos and digits is left empty, so the
    // test below throws before it can index text[end].
    size_t end = text.find_first_not_of("0123456789", start.size());
    std::string digits(text.substr(start.size(), end == std::string_view::npos ? 0 : end - start.size()));
    if (digits.empty() || digits.size() > 6 || digits[0] == '0' || text[end] != ',')
        throw SaveArchiveError::damaged("its format version cannot be read");
    // Six digits at most keep this within an int. With leading zeros refused, the number also
    // prints back as it was read, which checkedBody needs when it rebuilds the lead.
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
    return SaveValuesReader::read(checkedBody(text, checkedVersion(text)));
}

// The values' text, once the checksum in front of it is found to be its own.
std::string_view SaveArchive::checkedBody(std::string_view text, int version) {
    // The lead is built with an empty checksum and split between its two quotes, so before ends in
    // "sha256": and after is ","values": with its leading quote. For version 1 that is 44
    // characters, a quote, 64 digits and 11 characters, so the values start at offset 120.
    const std::string lead = prefix(version, "");
    const std::string_view before = std::string_view(lead).substr(0, lead.find("\"\""));
    const std::string_view after = std::string_view(lead).substr(before.size() + 1);
    if (!text.ends_with(SUFFIX)) throw SaveArchiveError::damaged("it is cut short or is not whole JSON");
    // The length is tested before the pieces are cut out, since substr throws std::out_of_range
    // for a start past the end.
    if (!text.starts_with(before) || text.size() < before.size() + 1 + CHECKSUM_DIGITS + after.size())
        throw SaveArchiveError::damaged("its checksum is missing");
    const std::string_view checksum = text.substr(before.size() + 1, CHECKSUM_DIGITS);
    const size_t start = before.size() + 1 + CHECKSUM_DIGITS + after.size();
    if (text.substr(before.size(), 1) != "\"" || text.substr(start - after.size(), after.size()) != after ||
        text.size() < start + SUFFIX.size())
        throw SaveArchiveError::damaged("it is not laid out as the game writes it");
    const std::string_view body = text.substr(start, text.size() - start - SUFFIX.size());
    if (Sha256::hex(body) != checksum)
        throw SaveArchiveError::damaged("its checksum does not match what it holds");
    // A view into the caller's text, valid only as long as that text is.
    return body;
}
