/*
 * Wraps the texts listed in DIALOG_TEXTS, in Japanese and in English, to the inner width of the
 * dialog panel and checks how the lines break. Each text is filled with wide arguments and split
 * at its newlines, then TextWrapper sets each paragraph using the text widths of the game's own
 * backend. Paragraphs with phrase marks get a further check that lines end at those marks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "OffscreenGame.h"
#include "platform/text/TextWrapper.h"
#include "scene/DialogViewTemplate.h"
#include "support/DialogTexts.h"
#include "ui/StringManager.h"

namespace {

using marlo::test::DIALOG_TEXTS;

// What may not begin a line.
const char* const CLOSERS[] = {"。", "、", "！", "？", "」", "』", "）", "ー", "…",  "ぁ", "ぃ",
                               "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ",
                               "ォ", "ッ", "ャ", "ュ", "ョ", ",",  ".",  "!",  "?",  ")",  "—"};

// Two newlines in a row give an empty paragraph. For the last piece `end` is npos, so the count is
// huge and substr stops at the end of the text.
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    for (size_t start = 0;;) {
        size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

class DialogTextTest : public ::testing::TestWithParam<const char*> {
protected:
    DialogTextTest() : game(GetParam()) {}

    float scale() const { return game.backend->screenSize().y / 1136; }
    float width() const {
        return (marlo::DialogViewTemplate::PANEL_WIDTH - 2 * marlo::DialogViewTemplate::PADDING) * scale();
    }
    float measure(std::string_view text) const {
        return game.backend->textWidth(std::string(text), 28 * scale(), false);
    }

    // Where lines may end in a marked paragraph: after each mark and space, as offsets into the
    // paragraph without its marks.
    static std::set<size_t> phraseEnds(const std::string& paragraph) {
        std::set<size_t> out;
        std::string stripped;
        for (size_t at = 0; at < paragraph.size();) {
            // The mark takes three bytes. With | standing for it, "ab|cd ef" gives the ends 2 and
            // 5, the second just after the space.
            if (paragraph.compare(at, 3, platform::TextWrapper::PHRASE_MARK) == 0) {
                out.insert(stripped.size());
                at += 3;
            } else {
                stripped += paragraph[at++];
                if (stripped.back() == ' ') out.insert(stripped.size());
            }
        }
        return out;
    }

    // A break that is not at a mark is only right inside a phrase wider than the line.
    void expectBreaksAtMarks(const std::string& paragraph, const std::vector<std::string>& lines,
                             const std::string& key) {
        std::set<size_t> ends = phraseEnds(paragraph);
        std::string stripped = platform::TextWrapper::withoutMarks(paragraph);
        size_t cursor = 0;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            // Searching from the cursor finds the right place when words repeat. This counts on
            // each line being an exact piece of the stripped text.
            size_t end = stripped.find(lines[i], cursor) + lines[i].size();
            // phraseEnds() puts an end after a space, not before it.
            while (end < stripped.size() && stripped[end] == ' ')
                ++end;
            if (!ends.contains(end)) {
                // The phrase around the break runs from the last end before it to the first one
                // after. With ends 2 and 5 in 7 bytes, a break at 4 gives 2 to 5, one at 6 gives 5
                // to 7.
                auto next = ends.upper_bound(end);
                size_t from = next == ends.begin() ? 0 : *std::prev(next);
                size_t to = next == ends.end() ? stripped.size() : *next;
                EXPECT_GT(measure(stripped.substr(from, to - from)), width()) << key << ": " << lines[i];
            }
            cursor = end;
        }
    }

    OffscreenGame game;
};

}  // namespace

TEST_P(DialogTextTest, EveryDialogTextIsSetLikeInPrint) {
    bool ja = std::string(GetParam()) == "ja";
    // The longest names: 8 full-width or 10 wide Latin letters.
    std::vector<std::string> args = {ja ? "ももももももももも" : "WWWWWWWWWW", "999999999"};
    platform::TextWrapper wrapper;
    // The lambda hides the member of the same name, hence `this->`.
    auto measure = [this](std::string_view s) { return this->measure(s); };
    for (const char* key : DIALOG_TEXTS) {
        std::string text = StringManager::Instance().get(key, args);
        for (const std::string& paragraph : paragraphs(text)) {
            auto lines = wrapper.wrap(paragraph, width(), measure, true);
            ASSERT_FALSE(lines.empty()) << key;
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_FALSE(lines[i].empty()) << key << " has an empty line";
                EXPECT_LE(measure(lines[i]), width()) << key << ": " << lines[i];
                // A paragraph's first line is exempt, as no break comes before it.
                for (const char* closer : CLOSERS)
                    EXPECT_FALSE(i > 0 && lines[i].starts_with(closer)) << key << ": " << lines[i];
            }
            if (paragraph.find(platform::TextWrapper::PHRASE_MARK) != std::string::npos)
                expectBreaksAtMarks(paragraph, lines, key);
            // The space is what shows a second word, so Japanese is left out.
            if (!ja && lines.size() > 1) {
                EXPECT_NE(lines.back().find(' '), std::string::npos)
                    << key << " ends in one word: " << lines.back();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextTest, ::testing::Values("ja", "en"));
