/*
 * Turns the text of a comma-separated table into lines, cells and name-to-value rows for
 * MasterTableBase. The text is trimmed as a whole and cut at line feeds. The first line then
 * serves as the header, and row() pairs each later line with it. Nothing is kept between calls;
 * problems go to the log of the current context.
 */
#include "ui/MasterTableBase.h"

#include <set>

#include "platform/core/Context.h"
#include "platform/text/Utf8.h"

namespace master_table {

namespace {

bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string_view trimFront(std::string_view s) {
    while (!s.empty()) {
        platform::utf8::Decoded first = platform::utf8::decode(s, 0);
        if (!isWhiteSpace(first.codePoint)) break;
        s.remove_prefix(first.length);
    }
    return s;
}

// Steps back one code point at a time. It stops when the decoded length does not reach exactly to
// the end, so a malformed tail is kept, not cut.
std::string_view trimBack(std::string_view s) {
    while (!s.empty()) {
        size_t start = platform::utf8::lastStart(s);
        platform::utf8::Decoded last = platform::utf8::decode(s, start);
        if (start + last.length != s.size() || !isWhiteSpace(last.codePoint)) break;
        s.remove_suffix(s.size() - start);
    }
    return s;
}

// n separators give n + 1 parts, empty ones included: "a,,b" gives "a", "" and "b". Empty text
// gives one empty part, so the result is never empty.
std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        size_t to = text.find(at, from);
        parts.emplace_back(
            text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

}  // namespace

std::optional<std::string> loadResource(const std::string& filePath) {
    auto& ctx = platform::Context::current();
    auto text = ctx.resources().loadText(filePath);
    if (!text) ctx.log().error("can't find master: " + filePath);
    return text;
}

std::vector<std::string> lines(std::string_view text) {
    // Editors that save CSV as UTF-8 often put a byte order mark in front of the header.
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    // Must come before the trimming: isWhiteSpace does not count the mark (U+FEFF), so it would
    // stay glued to the first column name.
    if (text.starts_with(BOM)) text.remove_prefix(BOM.size());
    std::string prepared(trimBack(trimFront(text)));
    std::erase(prepared, '\r');
    // The added line feed makes the last part empty: "a,b\n1,2" gives "a,b", "1,2" and "". Even
    // empty text gives two empty lines, so LoadText can take front() as the header.
    prepared += '\n';
    return split(prepared, '\n');
}

std::vector<std::string> cells(std::string_view line) {
    return split(line, ',');
}

void warnRepeatedColumns(const std::vector<std::string>& header) {
    std::set<std::string> seen;
    for (const auto& name : header) {
        if (!seen.insert(name).second) platform::Context::current().log().warn("column repeated: " + name);
    }
}

void warnCantLoad(const std::string& line) {
    platform::Context::current().log().warn("can't load: " + line);
}

// Needs at least as many cells as header names; ParseLine checks that the counts are equal.
// emplace keeps the first value of a repeated name: header "id,name,id" with "7,x,9" gives id = 7.
std::map<std::string, std::string> row(const std::vector<std::string>& header,
                                       const std::vector<std::string>& cells) {
    std::map<std::string, std::string> param;
    for (size_t i = 0; i < header.size(); ++i)
        param.emplace(header[i], cells[i]);
    return param;
}

}  // namespace master_table
