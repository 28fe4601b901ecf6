#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/store/PreferenceValue.h"
#include "save/SaveArchiveError.h"

// The portable file of an exported save: every stored value with its kind, the format's name and
// version, and the SHA-256 of the values exactly as written. One line of JSON:
//   {"format":"marlo-save","version":1,"sha256":"<hex>","values":{"key":{"int":5},...}}
// A value is {"int": n}, {"float": x} (x may be "inf" or "-inf"), {"text": "..."}, or, for bytes
// that are not UTF-8 text, {"text_base64": "..."} or {"bytes": "..."}.
class SaveArchive {
public:
    static constexpr const char* FORMAT = "marlo-save";
    static constexpr int VERSION = 1;
    // Far above any real save; a larger file is not read.
    static constexpr std::size_t MAX_BYTES = 4 << 20;
    // Hex digits of a SHA-256.
    static constexpr std::size_t CHECKSUM_DIGITS = 64;

    using Values = std::map<std::string, platform::PreferenceValue>;

    static std::string write(const Values& values);
    // The values of a whole file's text, checked before anything is returned; throws
    // SaveArchiveError.
    static Values read(std::string_view text);

private:
    static std::string prefix(int version, const std::string& checksum);
    static int checkedVersion(std::string_view text);
    static std::string_view checkedBody(std::string_view text, int version);
};
