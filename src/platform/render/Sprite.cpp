/*
 * Names sprites after their resource path, loads them through the context's SpriteCache, and works
 * out an SVG's pixel size with a small text scan instead of an XML parser. For the size, rootTag()
 * cuts out the opening tag, attribute() finds a value in it, and pixels() or numbers() reads that
 * value. Each step reports none when it cannot read its input, and svgPixelSize() passes that on
 * once the viewBox fails too.
 */
#include "platform/render/Sprite.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "platform/core/Context.h"
#include "platform/render/SpriteCache.h"

namespace platform {

namespace {

// Counting '-' and ':' as name characters keeps a search for "width" from matching inside
// "stroke-width".
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
}

// The value of one attribute of an element's opening tag; none when absent.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        size_t end = pos + name.size();
        bool whole = pos > 0 && !isNameChar(tag[pos - 1]) && end < tag.size() && !isNameChar(tag[end]);
        size_t eq = tag.find_first_not_of(" \t\r\n", end);
        if (whole && eq != std::string_view::npos && tag[eq] == '=') {
            size_t open = tag.find_first_not_of(" \t\r\n", eq + 1);
            if (open == std::string_view::npos || (tag[open] != '"' && tag[open] != '\''))
                return std::nullopt;
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            size_t close = tag.find(tag[open], open + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return tag.substr(open + 1, close - open - 1);
        }
        pos = end;
    }
    return std::nullopt;
}

// Numbers of a list such as a viewBox ("0 0 120 80" or "0,0,120,80").
std::vector<float> numbers(std::string_view text) {
    std::vector<float> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
            continue;
        }
        float v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        // Stops at the first unreadable piece but keeps the numbers before it; the caller checks
        // that there are exactly four.
        if (ec != std::errc()) break;
        out.push_back(v);
        p = next;
    }
    return out;
}

// A length in pixels; relative units (%, em) cannot be resolved without a viewer and read as none.
std::optional<float> pixels(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view t = *text;
    size_t first = t.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    t.remove_prefix(first);
    float v = 0;
    auto [next, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Zero and negative lengths count as none, which sends svgPixelSize() on to the viewBox.
    if (ec != std::errc() || v <= 0) return std::nullopt;
    std::string_view unit(next, t.data() + t.size() - next);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
        unit.remove_suffix(1);
    if (unit.empty() || unit == "px") return v;
    // CSS absolute units at 96 pixels to the inch: 12pt is 16 pixels, 25.4mm is 96.
    if (unit == "pt") return v * 4 / 3;
    if (unit == "in") return v * 96;
    if (unit == "mm") return v * 96 / 25.4f;
    if (unit == "cm") return v * 96 / 2.54f;
    return std::nullopt;
}

// The opening tag of the root <svg> element.
std::optional<std::string_view> rootTag(std::string_view svg) {
    size_t pos = 0;
    while ((pos = svg.find("<svg", pos)) != std::string_view::npos) {
        size_t after = pos + 4;
        // Skips longer element names that merely begin with "svg".
        if (after < svg.size() && !isNameChar(svg[after])) {
            size_t close = svg.find('>', after);
            if (close == std::string_view::npos) return std::nullopt;
            // Keeps the space after "<svg": attribute() accepts a name only when a character
            // stands before it.
            return svg.substr(after, close - after);
        }
        pos = after;
    }
    return std::nullopt;
}

}  // namespace

Sprite::Sprite(std::string resourcePath, std::string file, Vector2 size)
    : resourcePath_(std::move(resourcePath)), file_(std::move(file)), size_(size) {
    // Uses the member because the parameter has been moved from. "ui/icons/star" gives the name
    // "star"; a path without a slash is the name itself.
    auto slash = resourcePath_.rfind('/');
    name_ = slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
}

const Sprite* Sprite::load(Context& ctx, const std::string& resourcePath) {
    return ctx.statics<SpriteCache>().load(ctx.resources(), resourcePath);
}

std::optional<Vector2> Sprite::svgPixelSize(std::string_view svg) {
    auto tag = rootTag(svg);
    if (!tag) return std::nullopt;
    auto width = pixels(attribute(*tag, "width"));
    auto height = pixels(attribute(*tag, "height"));
    // Both must resolve, or neither is used: width "100%", height "50" and viewBox "0 0 120 80"
    // give 120 by 80.
    if (width && height) return Vector2{*width, *height};
    if (auto box = attribute(*tag, "viewBox")) {
        auto v = numbers(*box);
        if (v.size() == 4 && v[2] > 0 && v[3] > 0) return Vector2{v[2], v[3]};
    }
    return std::nullopt;
}

}  // namespace platform
