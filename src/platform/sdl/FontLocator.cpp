/*
 * Asks fontconfig which font files to draw Japanese text with. find() loads the library and its
 * configuration, tries the preferred families in order, then falls back on fontconfig's own
 * ranking for sans-serif. Both searches accept a font only when its language set holds Japanese,
 * and both go through faceOf for the path and index. A library or configuration that cannot be
 * loaded, or no covering font, gives an empty result.
 */
#include "platform/sdl/FontLocator.h"

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/sdl/FontconfigLibrary.h"

namespace platform {

namespace {

// Families in order of preference. fontconfig knows the first by its short name.
// Noto first: the rounded Motoya face is fixed-width and makes Latin text look typed.
constexpr std::array<const char*, 3> PREFERRED = {"Noto Sans CJK JP", "Motoya L Maruberi", "MotoyaLMaru"};
const FcChar8* JAPANESE = reinterpret_cast<const FcChar8*>("ja");

using ConfigPtr = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSetPtr = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

std::optional<FontLocator::Face> faceOf(const FontconfigLibrary& fc, FcPattern* font) {
    FcChar8* file = nullptr;
    if (fc.patternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    // Stays 0, the first face of the file, when the pattern carries no index.
    int index = 0;
    fc.patternGetInteger(font, FC_INDEX, 0, &index);
    // The string belongs to the pattern, so it is copied here, before the font set that holds the
    // pattern is destroyed.
    return FontLocator::Face{reinterpret_cast<const char*>(file), index};
}

int weightOf(const FontconfigLibrary& fc, FcPattern* font) {
    int weight = FC_WEIGHT_REGULAR;
    fc.patternGetInteger(font, FC_WEIGHT, 0, &weight);
    return weight;
}

bool coversJapanese(const FontconfigLibrary& fc, FcPattern* font) {
    FcLangSet* langs = nullptr;
    // langs is looked at only after a match, since it is still null otherwise.
    return fc.patternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
           fc.langSetHasLang(langs, JAPANESE) == FcLangEqual;
}

// The faces of one family: the one nearest regular weight, and a bold one if there is one.
std::optional<FontLocator::Found> family(const FontconfigLibrary& fc, FcConfig* config, const char* name) {
    PatternPtr pattern(fc.patternCreate(), fc.patternDestroy);
    fc.patternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    fc.patternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // The listed patterns carry just these properties, so whatever the loop and faceOf read must
    // be named here. The null ends the argument list.
    FcObjectSet* objects = fc.objectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_LANG, nullptr);
    FontSetPtr set(fc.fontList(config, pattern.get(), objects), fc.fontSetDestroy);
    fc.objectSetDestroy(objects);
    if (!set) return std::nullopt;

    FcPattern *regular = nullptr, *bold = nullptr;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        if (!coversJapanese(fc, font)) continue;
        int weight = weightOf(fc, font);
        // The lightest face from bold upwards wins: of weights 210 and 200 it is 200.
        if (weight >= FC_WEIGHT_BOLD && (!bold || weight < weightOf(fc, bold))) bold = font;
        // The smallest distance from regular (80) wins, the first of equals staying: of 50 and
        // 100, 30 and 20 away, it is 100.
        if (!regular ||
            std::abs(weight - FC_WEIGHT_REGULAR) < std::abs(weightOf(fc, regular) - FC_WEIGHT_REGULAR))
            regular = font;
    }
    if (!regular) return std::nullopt;
    // A regular face without a file path rules out the family, and find() goes on to the next
    // name.
    auto regularFace = faceOf(fc, regular);
    if (!regularFace) return std::nullopt;
    // A family with a single bold face gives it as the regular one and leaves bold empty.
    return FontLocator::Found{name, *regularFace, bold && bold != regular ? faceOf(fc, bold) : std::nullopt};
}

// Failing the preferred families: the closest sans-serif font that covers Japanese.
std::optional<FontLocator::Found> anyJapanese(const FontconfigLibrary& fc, FcConfig* config) {
    PatternPtr pattern(fc.patternCreate(), fc.patternDestroy);
    fc.patternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    fc.patternAddString(pattern.get(), FC_LANG, JAPANESE);
    // fontSort expects the configuration's substitutions, then the defaults, to be applied to the
    // pattern first.
    fc.configSubstitute(config, pattern.get(), FcMatchPattern);
    fc.defaultSubstitute(pattern.get());
    FcResult result;
    FontSetPtr sorted(fc.fontSort(config, pattern.get(), FcFalse, nullptr, &result), fc.fontSetDestroy);
    if (!sorted) return std::nullopt;
    // The set comes closest first, so the first covering font with a file path is the answer.
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        if (!coversJapanese(fc, font)) continue;
        FcChar8* name = nullptr;
        fc.patternGetString(font, FC_FAMILY, 0, &name);
        if (auto face = faceOf(fc, font))
            return FontLocator::Found{name ? reinterpret_cast<const char*>(name) : "", *face, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontLocator::Found> FontLocator::find() {
    const FontconfigLibrary* fc = FontconfigLibrary::load();
    if (!fc) return std::nullopt;
    ConfigPtr config(fc->initLoadConfigAndFonts(), fc->configDestroy);
    if (!config) return std::nullopt;
    for (const char* name : PREFERRED)
        if (auto found = family(*fc, config.get(), name)) return found;
    return anyJapanese(*fc, config.get());
}

}  // namespace platform
