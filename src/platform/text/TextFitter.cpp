/*
 * Finds the font size and lines that put a text into its box. fit tries the requested size, then
 * the smallest allowed one, and searches the whole sizes between them only if the smallest fits;
 * otherwise shortened drops lines and adds ellipses. Lines are laid out anew for each size tried,
 * because wrapping depends on the measured widths. The metrics come from the caller, and both
 * searches for a size and for a cut go through largest.
 */
#include "platform/text/TextFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/text/CodePoints.h"

namespace platform {

namespace {

std::vector<std::string> hardLines(std::string_view text) {
    std::vector<std::string> out;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        // On the last line end is npos; the huge count that results is clamped by substr to the
        // rest of the text.
        out.push_back(TextWrapper::withoutMarks(text.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // A final newline ends its line without starting another: "a\n" gives one line, while "\n"
    // still gives one empty line.
    if (out.size() > 1 && out.back().empty()) out.pop_back();
    return out;
}

// The largest index in [low, high] for which ok holds, given that it holds at low.
template <class Ok>
size_t largest(size_t low, size_t high, Ok&& ok) {
    while (low < high) {
        // Rounding up makes low = mid advance: with low 3 and high 4, rounding down would try 3
        // for ever. Halving also needs ok to stay false once it has failed.
        size_t mid = (low + high + 1) / 2;
        if (ok(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

}  // namespace

TextFitter::Result TextFitter::fit(const Request& request, const Metrics& metrics) {
    auto at = [&](float size) { return Result{lines(request, metrics, size), size, false}; };
    Result asked = at(request.fontSize);
    if (fits(request, metrics, request.fontSize, asked.lines)) return asked;
    // Smaller sizes are whole pixels: fonts are made at whole sizes anyway.
    auto top = static_cast<size_t>(std::max(1.0f, std::floor(request.fontSize)));
    // Rounded up so the size never drops below the share asked for: 24 at 0.7 is 16.8, so 17.
    auto floor = static_cast<size_t>(std::max(1.0f, std::ceil(request.fontSize * request.minScale)));
    // Rounding can put the floor above the top: 10.5 with minScale 1 gives 11 against 10.
    floor = std::min(floor, top);
    auto fitsAt = [&](size_t size) {
        auto s = static_cast<float>(size);
        return fits(request, metrics, s, lines(request, metrics, s));
    };
    // This also establishes what largest requires, that its lowest index fits.
    if (!fitsAt(floor)) return shortened(request, metrics, static_cast<float>(floor));
    // Fitting only gets easier as the size shrinks.
    return at(
        static_cast<float>(floor + largest(0, top - floor, [&](size_t k) { return fitsAt(floor + k); })));
}

std::vector<std::string> TextFitter::lines(const Request& request, const Metrics& metrics, float fontSize) {
    if (!request.wrap) return hardLines(request.text);
    auto measure = [&](std::string_view line) { return metrics.width(line, fontSize); };
    return wrapper_.wrap(request.text, request.width, measure, request.balance);
}

// One line may stand taller than its box; more lines must fit its height.
bool TextFitter::fits(const Request& request, const Metrics& metrics, float fontSize,
                      const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (metrics.width(line, fontSize) > request.width) return false;
    }
    return lines.size() <= 1 || metrics.height(lines, fontSize) <= request.height;
}

TextFitter::Result TextFitter::shortened(const Request& request, const Metrics& metrics, float fontSize) {
    auto measure = [&](std::string_view line) { return metrics.width(line, fontSize); };
    std::vector<std::string> all = lines(request, metrics, fontSize);
    // The first line stays even when it is taller than the box. There is at least one here, since
    // fit accepts an empty list of lines before coming this far.
    size_t keep = largest(1, all.size(), [&](size_t n) {
        return metrics.height(std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(n)),
                              fontSize) <= request.height;
    });
    bool cut = keep < all.size();
    all.resize(keep);
    for (size_t i = 0; i < all.size(); ++i) {
        bool last = i + 1 == all.size();
        // When lines were dropped, the missing text follows the last one kept, so that line takes
        // its ellipsis at the end even in Middle mode.
        if (request.ellipsis == Ellipsis::Middle && !(cut && last)) {
            all[i] = shortenMiddle(all[i], request.width, measure);
        } else {
            all[i] = shortenEnd(all[i], request.width, measure, cut && last);
        }
    }
    return {all, fontSize, true};
}

std::string_view TextFitter::ellipsisAfter(std::string_view text) {
    std::vector<char32_t> points = CodePoints::of(text);
    return !points.empty() && CodePoints::wide(points.back()) ? "\u2026" : "...";
}

// With always set, the ellipsis is added even to a line that fits, to show that more text followed
// it.
std::string TextFitter::shortenEnd(std::string_view line, float width, const TextWrapper::Measure& measure,
                                   bool always) {
    if (!always && measure(line) <= width) return std::string(line);
    std::vector<size_t> ends = wrapper_.graphemes().boundaries(line);
    auto kept = [&](size_t n) {
        // Spaces before the ellipsis go, so "ab " becomes "ab...". If nothing is left, the whole
        // line decides which ellipsis is used.
        std::string text(n ? line.substr(0, ends[n - 1]) : std::string_view());
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text + std::string(ellipsisAfter(text.empty() ? line : std::string_view(text)));
    };
    // A line cut only for its width must lose at least one character, whereas one with always set
    // may keep them all. Zero is accepted unmeasured, so a very narrow box still gets the bare
    // ellipsis.
    size_t n = largest(0, ends.size() - (always ? 0 : 1),
                       [&](size_t k) { return k == 0 || measure(kept(k)) <= width; });
    return kept(n);
}

// Both ends stay, so an address keeps its host and a path its file name.
std::string TextFitter::shortenMiddle(std::string_view line, float width,
                                      const TextWrapper::Measure& measure) {
    if (measure(line) <= width) return std::string(line);
    std::vector<size_t> ends = wrapper_.graphemes().boundaries(line);
    size_t count = ends.size();
    auto kept = [&](size_t n) {
        // The head gets the odd character. Keeping 5 of 9 gives a head of 3 and a tail of 2, which
        // starts at ends[6], the beginning of the eighth character.
        size_t head = (n + 1) / 2, tail = n / 2;
        std::string text(head ? line.substr(0, ends[head - 1]) : std::string_view());
        text += ellipsisAfter(text.empty() ? line : std::string_view(text));
        if (tail) text += line.substr(ends[count - tail - 1]);
        return text;
    };
    return kept(largest(0, count - 1, [&](size_t k) { return k == 0 || measure(kept(k)) <= width; }));
}

}  // namespace platform
