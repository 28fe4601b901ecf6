/*
 * Compares locale strings with language names. Upper or lower case, "-" or "_", and an encoding or
 * modifier at the end make no difference. For Chinese the script or region decides between
 * simplified and traditional, and a bare "zh" stays plain Chinese. Empty, "C" and unmapped locales
 * give "Unknown".
 */
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLanguageTest, LocalesByTheEnginesLanguageNames) {
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {
        {"fr_FR", "French"},
        {"fr", "French"},
        {"de-AT", "German"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ja_JP.eucJP@x", "Japanese"},
        {"EN_us", "English"},
        {"nb_NO", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"iw_IL", "Hebrew"},
        {"zh_CN", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"eo", "Unknown"},
        {"", "Unknown"},
        {"C", "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::SystemLanguage::fromLocale(c.locale), c.name) << c.locale;
}

}  // namespace
