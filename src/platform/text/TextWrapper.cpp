/*
 * Breaks text into lines no wider than a limit, favouring breaks between phrases. paragraphs
 * splits at mandatory breaks and lists the places where each paragraph may be broken; greedy fills
 * lines from that list, and balanced reruns greedy at narrower widths to even them out. Offsets
 * are bytes within the paragraph and still count the phrase marks, which line removes for
 * measuring and output. For a paragraph with text, lines and ends run in parallel, so a change to
 * one must be made to the other.
 */
#include "platform/text/TextWrapper.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::array<std::string_view, 3> TRAILING_SPACE = {" ", "\t", "\u3000"};
constexpr std::array<std::string_view, 7> LINE_END = {"\r", "\n", "\v", "\f", "\u0085", "\u2028", "\u2029"};

bool endsWithAny(std::string_view text, std::string_view& found, const auto& tails) {
    for (std::string_view tail : tails) {
        if (text.ends_with(tail)) {
            found = tail;
            return true;
        }
    }
    return false;
}

std::string_view trimEnd(std::string_view text, const auto& tails) {
    for (std::string_view tail; endsWithAny(text, tail, tails);)
        text.remove_suffix(tail.size());
    return text;
}

}  // namespace

std::string TextWrapper::withoutMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t mark = text.find(PHRASE_MARK, at);
        out.append(text.substr(at, mark - at));
        if (mark == std::string_view::npos) break;
        at = mark + PHRASE_MARK.size();
    }
    return out;
}

std::vector<std::string> TextWrapper::wrap(std::string_view text, float width, const Measure& measure,
                                           bool balance) {
    std::vector<std::string> out;
    for (const Paragraph& p : paragraphs(text)) {
        Lines lines = balance ? balanced(p, width, measure) : greedy(p, width, measure);
        for (std::string& line : lines.lines)
            out.push_back(std::move(line));
    }
    return out;
}

// Paragraphs end at mandatory breaks; a break that ends the text starts no empty paragraph.
std::vector<TextWrapper::Paragraph> TextWrapper::paragraphs(std::string_view text) {
    std::vector<Paragraph> out;
    size_t start = 0;
    std::vector<Candidate> candidates;
    auto close = [&](size_t end) {
        // The line end is cut from the body but still counted in start: "abc\r\n" leaves a body of
        // 3 bytes while start moves on by 5.
        std::string_view body = trimEnd(text.substr(start, end - start), LINE_END);
        bool marked = body.find(PHRASE_MARK) != std::string_view::npos;
        // Without phrase marks every break is as good as another. One mark in the paragraph limits
        // the preferred breaks to those after a mark or a space.
        for (Candidate& c : candidates) {
            std::string_view before = body.substr(0, c.offset), tail;
            c.preferred =
                !marked || before.ends_with(PHRASE_MARK) || endsWithAny(before, tail, TRAILING_SPACE);
        }
        // The paragraph's end is a preferred candidate too, so a remainder that fits is taken
        // whole.
        candidates.push_back({body.size(), true});
        out.push_back({body, std::move(candidates)});
        candidates.clear();
        start = end;
    };
    for (LineBreaker::Break b : breaker_.breaks(text)) {
        if (b.mandatory) {
            close(b.offset);
        } else if (b.offset < text.size()) {
            candidates.push_back({b.offset - start, true});
        }
    }
    // Text that did not close with a mandatory break still forms a last paragraph.
    if (start < text.size()) close(text.size());
    return out;
}

std::string TextWrapper::line(const Paragraph& p, size_t from, size_t to) {
    // Trailing spaces are dropped before measuring, so they may hang past the width without
    // forcing a break.
    return withoutMarks(trimEnd(p.text.substr(from, to - from), TRAILING_SPACE));
}

TextWrapper::Lines TextWrapper::greedy(const Paragraph& p, float width, const Measure& measure) {
    Lines out;
    size_t start = 0;
    auto next = p.candidates.begin();
    while (start < p.text.size()) {
        size_t any = 0, preferred = 0;
        for (auto c = next; c != p.candidates.end() && measure(line(p, start, c->offset)) <= width; ++c) {
            any = c->offset;
            if (c->preferred) preferred = c->offset;
        }
        // A preferred break wins over a later ordinary one: if 4 is preferred and 7 also fits, the
        // line ends at 4. Zero means none was found, as candidates still in play lie beyond start.
        size_t end = preferred ? preferred : any;
        if (!preferred) ++out.fallbacks;
        if (!end) end = start + emergencyEnd(p.text.substr(start), width, measure);
        out.lines.push_back(line(p, start, end));
        out.ends.push_back(end);
        start = end;
        while (next != p.candidates.end() && next->offset <= start)
            ++next;
    }
    // An empty paragraph still takes up one blank line, though it adds nothing to ends.
    if (out.lines.empty()) out.lines.emplace_back();
    return out;
}

TextWrapper::Lines TextWrapper::balanced(const Paragraph& p, float width, const Measure& measure) {
    Lines best = greedy(p, width, measure);
    if (best.lines.size() < 2) return best;
    float low = 0, high = width;
    // The line count only grows as the width shrinks, so the narrowest width that keeps it is
    // found by halving.
    for (int step = 0; step < 10; ++step) {
        // Ten halvings narrow the range to width / 1024, about 0.3 for a width of 300.
        float mid = (low + high) / 2;
        Lines tried = greedy(p, mid, measure);
        // A narrower width is refused if it adds lines or makes more of them end away from a
        // preferred break.
        if (tried.lines.size() == best.lines.size() && tried.fallbacks <= best.fallbacks) {
            high = mid;
            best = std::move(tried);
        } else {
            low = mid;
        }
    }
    keepLastWordCompany(p, width, measure, best);
    return best;
}

// Moves the last phrase of the line before down to a final line that holds a single phrase. With
// lines at 10-30 and 30-34 and a preferred break at 24, they become 10-24 and 24-34.
void TextWrapper::keepLastWordCompany(const Paragraph& p, float width, const Measure& measure, Lines& lines) {
    size_t n = lines.ends.size();
    if (n < 2) return;
    size_t lastStart = lines.ends[n - 2], before = n > 2 ? lines.ends[n - 3] : 0;
    auto preferredIn = [&](size_t from, size_t to) {
        size_t found = 0;
        for (const Candidate& c : p.candidates) {
            if (c.preferred && c.offset > from && c.offset < to) found = c.offset;
        }
        return found;
    };
    if (preferredIn(lastStart, p.text.size())) return;
    size_t moved = preferredIn(before, lastStart);
    // Measured against the full width, as the last line may outgrow the narrower balanced one.
    if (!moved || measure(line(p, moved, p.text.size())) > width) return;
    lines.ends[n - 2] = moved;
    lines.lines[n - 2] = line(p, before, moved);
    lines.lines[n - 1] = line(p, moved, p.text.size());
}

// As many whole characters as fit, and at least one.
size_t TextWrapper::emergencyEnd(std::string_view rest, float width, const Measure& measure) {
    // rest is not empty when greedy calls this, so front() exists; taking that character even if
    // too wide keeps greedy's loop moving forward.
    std::vector<size_t> ends = graphemes_.boundaries(rest);
    size_t end = ends.front();
    for (size_t e : ends) {
        if (measure(withoutMarks(rest.substr(0, e))) > width) break;
        end = e;
    }
    return end;
}

}  // namespace platform
