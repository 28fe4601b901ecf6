/*
 * Searches the installed fonts through fontconfig for one that covers Japanese. find loads a
 * configuration, tries the preferred families in order and then falls back to a sorted list of
 * sans-serif fonts. Both searches filter with coversJapanese and turn patterns into Face values
 * that own their strings, so the result outlives the configuration and font sets released on
 * return.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// Families in order of preference. fontconfig knows the first by its short name.
// Noto first: the rounded Motoya face is fixed-width and makes Latin text look typed.
constexpr std::array<const char*, 3> PREFERRED = {"Noto Sans CJK JP", "Motoya L Maruberi", "MotoyaLMaru"};
const FcChar8* JAPANESE = reinterpret_cast<const FcChar8*>("ja");

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

std::optional<FontLocator::Face> faceOf(FcPattern* font) {
    // The pattern keeps ownership of this string; the returned Face copies it.
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontLocator::Face{reinterpret_cast<const char*>(file), index};
}

int weightOf(FcPattern* font) {
    // Stays at regular when the font states no weight.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    return weight;
}

bool coversJapanese(FcPattern* font) {
    FcLangSet* langs = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
           FcLangSetHasLang(langs, JAPANESE) == FcLangEqual;
}

// The faces of one family: the one nearest regular weight, and a bold one if there is one.
std::optional<FontLocator::Found> family(FcConfig* config, const char* name) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    // Leaves out bitmap fonts, which have only fixed sizes.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_LANG, nullptr);
    // Listing returns just the fonts that match the pattern, with no substitute for a family that
    // is not installed, so the caller can move on to the next name.
    FontSetPtr set(FcFontList(config, pattern.get(), objects));
    FcObjectSetDestroy(objects);
    if (!set) return std::nullopt;

    FcPattern *regular = nullptr, *bold = nullptr;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        if (!coversJapanese(font)) continue;
        int weight = weightOf(font);
        // Bold is the lightest face at bold weight or above, regular the one nearest to regular.
        // With weights 50, 80, 200 and 210, regular moves from 50 to 80 and bold settles on 200,
        // not 210.
        if (weight >= FC_WEIGHT_BOLD && (!bold || weight < weightOf(bold))) bold = font;
        if (!regular ||
            std::abs(weight - FC_WEIGHT_REGULAR) < std::abs(weightOf(regular) - FC_WEIGHT_REGULAR))
            regular = font;
    }
    if (!regular) return std::nullopt;
    auto regularFace = faceOf(regular);
    if (!regularFace) return std::nullopt;
    // In a family with nothing below bold, both searches end on the same font; it is then given as
    // regular alone.
    return FontLocator::Found{name, *regularFace, bold && bold != regular ? faceOf(bold) : std::nullopt};
}

// Failing the preferred families: the closest sans-serif font that covers Japanese.
std::optional<FontLocator::Found> anyJapanese(FcConfig* config) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern.get(), FC_LANG, JAPANESE);
    // The configuration's rules and the defaults must be applied before sorting, or the order
    // would not follow the user's font settings.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    FontSetPtr sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted) return std::nullopt;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        // The language in the pattern only influences the order, so each candidate is still
        // checked; the first to pass is the closest.
        if (!coversJapanese(font)) continue;
        FcChar8* name = nullptr;
        FcPatternGetString(font, FC_FAMILY, 0, &name);
        if (auto face = faceOf(font))
            return FontLocator::Found{name ? reinterpret_cast<const char*>(name) : "", *face, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontLocator::Found> FontLocator::find() {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    for (const char* name : PREFERRED)
        if (auto found = family(config.get(), name)) return found;
    return anyJapanese(config.get());
}

}  // namespace platform
