#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Graphemes.h"
#include "platform/text/LineBreaker.h"

namespace platform {

// Breaks a text into lines no wider than a width, at the break opportunities of the Unicode
// rules. A zero width space marks a phrase: where a paragraph has marks, lines end at marks or
// spaces where one fits, and only a phrase wider than the line is broken inside. A word wider
// than the line is broken between characters. Balanced paragraphs keep their line count but
// take the narrowest width that keeps it, so the last line is not one short word.
class TextWrapper {
public:
    using Measure = std::function<float(std::string_view)>;

    static constexpr std::string_view PHRASE_MARK = "\u200B";

    std::vector<std::string> wrap(std::string_view text, float width, const Measure& measure,
                                  bool balance = false);
    // The text as drawn on one line: without its phrase marks.
    static std::string withoutMarks(std::string_view text);
    Graphemes& graphemes() { return graphemes_; }

private:
    struct Candidate {
        size_t offset;
        bool preferred;
    };
    struct Paragraph {
        std::string_view text;
        std::vector<Candidate> candidates;
    };
    struct Lines {
        std::vector<std::string> lines;
        std::vector<size_t> ends;  // where each line ends in the paragraph
        int fallbacks = 0;         // lines that end inside a phrase or a word
    };

    std::vector<Paragraph> paragraphs(std::string_view text);
    Lines greedy(const Paragraph& p, float width, const Measure& measure);
    Lines balanced(const Paragraph& p, float width, const Measure& measure);
    // A last line of one word or phrase takes the word before it along where that fits.
    static void keepLastWordCompany(const Paragraph& p, float width, const Measure& measure, Lines& lines);
    static std::string line(const Paragraph& p, size_t from, size_t to);
    size_t emergencyEnd(std::string_view rest, float width, const Measure& measure);

    LineBreaker breaker_;
    Graphemes graphemes_;
};

}  // namespace platform
