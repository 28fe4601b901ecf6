/*
 * Maps a locale string to a language name: the encoding and modifier are cut off, the rest is
 * lower-cased and split at "_" or "-", and the first part is looked up in a table. Chinese is
 * handled apart from the table, since its name depends on the later parts. A language that is in
 * neither gives "Unknown".
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <vector>

namespace platform {

namespace {

// Keyed by lower-case language code. Several codes may share a name, such as the older "iw" and
// "in" beside "he" and "id".
const std::map<std::string, std::string>& names() {
    static const std::map<std::string, std::string> table = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"no", "Norwegian"},
        {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
        {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
        {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    return table;
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for most negative values,
    // which a plain char above 0x7F can become.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Returns at least one part, which fromLocale() relies on when it reads parts[0]: empty text gives
// one empty part, and "zh-hant-hk" gives "zh", "hant" and "hk".
std::vector<std::string> split(const std::string& tag) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= tag.size()) {
        size_t end = tag.find_first_of("_-", start);
        if (end == std::string::npos) end = tag.size();
        parts.push_back(tag.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// By the script where the locale names one, else by the region.
std::string chinese(const std::vector<std::string>& parts) {
    // Starts after the first part, the language itself. The codes below must be lower case, as
    // fromLocale() lowers the text before splitting.
    auto has = [&parts](std::initializer_list<const char*> any) {
        return std::any_of(any.begin(), any.end(), [&parts](const char* p) {
            return std::find(parts.begin() + 1, parts.end(), p) != parts.end();
        });
    };
    // With the script tested first, "zh-Hans-HK" is simplified, although the region alone would
    // make it traditional.
    if (has({"hant"})) return "ChineseTraditional";
    if (has({"hans"})) return "ChineseSimplified";
    if (has({"tw", "hk", "mo"})) return "ChineseTraditional";
    if (has({"cn", "sg"})) return "ChineseSimplified";
    return "Chinese";
}

}  // namespace

std::string SystemLanguage::fromLocale(const std::string& locale) {
    // The encoding and modifier ("fr_FR.UTF-8@euro") say nothing of the language.
    std::vector<std::string> parts = split(lower(locale.substr(0, locale.find_first_of(".@"))));
    if (parts[0] == "zh") return chinese(parts);
    // The region plays no part here: "pt_BR.UTF-8" is looked up as "pt" and gives "Portuguese".
    auto found = names().find(parts[0]);
    return found == names().end() ? "Unknown" : found->second;
}

}  // namespace platform
