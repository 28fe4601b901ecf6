/*
 * Checks how CSV text becomes rows of the string table. Each case gives a text, the rows it must
 * produce and the exact log lines, which pins down the treatment of line ends, quotes, headers,
 * blank lines and malformed lines. Separate tests cover lookup by id, a second load that replaces
 * the rows of the first, and a missing resource that leaves the rows as they were.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TestContext.h"
#include "ui/StringMasterTable.h"

namespace {

using Cell = std::optional<std::string>;

// A comparable copy of a table row. Absent and empty are different results: std::nullopt means the
// header names no such column, "" means the cell had no text.
struct Row {
    Cell key, ja, en;
    bool operator==(const Row&) const = default;
};

// Present cells are printed in quotes, so that blanks at the edges and empty texts can be seen in
// a failure message.
void PrintTo(const Row& r, std::ostream* os) {
    auto show = [](const Cell& c) { return c ? "\"" + *c + "\"" : std::string("absent"); };
    *os << "{" << show(r.key) << ", " << show(r.ja) << ", " << show(r.en) << "}";
}

struct LoadCase {
    const char* name;
    std::string text;
    std::vector<Row> rows;
    std::vector<std::string> log;
};

// Quotes do not protect a comma: B,い,"one, two" makes four cells under three headers and is
// skipped with a warning. A line with no comma is dropped silently, while A,あ has one but too few
// cells and is reported. Only the text as a whole is trimmed, so the last cell loses its trailing
// wide space, whereas "a " at the end of an earlier line keeps its blank.
const std::vector<LoadCase> LOAD_CASES = {
    {"LineFeeds", "key,ja,en\nA,あ,a\nB,い,b\n", {{"A", "あ", "a"}, {"B", "い", "b"}}, {}},
    {"CarriageReturnLineFeeds",
     "key,ja,en\r\nA,あ,a\r\nB,い,b\r\n",
     {{"A", "あ", "a"}, {"B", "い", "b"}},
     {}},
    {"LoneCarriageReturnsVanish", "key,ja,en\nA,あ\r,a\r\r\n", {{"A", "あ", "a"}}, {}},
    {"CommaInsideQuotedTextSkipsLineWithWarning",
     "key,ja,en\nA,あ,a\nB,い,\"one, two\"\nC,う,c",
     {{"A", "あ", "a"}, {"C", "う", "c"}},
     {"[WARN] can't load: B,い,\"one, two\""}},
    {"QuotesAreOrdinaryCharacters", "key,ja,en\nA,\"あ\",\"a\"", {{"A", "\"あ\"", "\"a\""}}, {}},
    {"TooFewCellsSkipsLineWithWarning",
     "key,ja,en\nA,あ\nB,い,b",
     {{"B", "い", "b"}},
     {"[WARN] can't load: A,あ"}},
    {"LinesWithoutCommaSkipSilently", "key,ja,en\n\nnote to self\n   \nA,あ,a\n\n\n", {{"A", "あ", "a"}}, {}},
    {"EmptyCellIsEmptyTextNotAbsent", "key,ja,en\nA,,a\nB,い,", {{"A", "", "a"}, {"B", "い", ""}}, {}},
    {"CellsAreNotTrimmed", "key,ja,en\nA, あ ,a \nB,い,b", {{"A", " あ ", "a "}, {"B", "い", "b"}}, {}},
    {"WholeTextIsTrimmedIncludingWideSpace", "\n \tkey,ja,en\nA,あ,a\u3000\n\n", {{"A", "あ", "a"}}, {}},
    {"ByteOrderMarkBeforeHeader", "\xEF\xBB\xBFkey,ja,en\nA,あ,a", {{"A", "あ", "a"}}, {}},
    {"ColumnsByNameInAnyOrderExtraIgnored", "en,note,key,ja\na,memo,A,あ", {{"A", "あ", "a"}}, {}},
    {"MissingColumnStaysAbsent", "key,en\nA,a", {{"A", std::nullopt, "a"}}, {}},
    {"HeaderNamesAreCaseSensitive", "Key,ja,EN\nA,あ,a", {{std::nullopt, "あ", std::nullopt}}, {}},
    {"DuplicateIdsKeptInFileOrder",
     "key,ja,en\nA,一,first\nA,二,second",
     {{"A", "一", "first"}, {"A", "二", "second"}},
     {}},
    {"RepeatedHeaderColumnFirstWins",
     "key,ja,ja,en\nA,あ,ア,a",
     {{"A", "あ", "a"}},
     {"[WARN] column repeated: ja"}},
    {"EmptyText", "  \r\n ", {}, {}},
    {"HeaderOnly", "key,ja,en", {}, {}},
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class StringMasterTableLoad : public ::testing::TestWithParam<LoadCase> {
protected:
    marlo::test::TestContext t;
};

TEST_P(StringMasterTableLoad, Rows) {
    const LoadCase& c = GetParam();
    // Clears what the context logged while starting, since the log is compared as a whole below.
    t.ctx().log().take();
    StringMasterTable table;
    table.LoadText(c.text);
    std::vector<Row> rows;
    for (const StringMaster& m : table.All())
        rows.push_back({m.key, m.ja, m.en});
    // The vectors are compared element by element, so the rows must also be in file order.
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(t.ctx().log().take(), c.log);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringMasterTableLoad, ::testing::ValuesIn(LOAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringMasterTable, GetTakesFirstRowWithExactId) {
    marlo::test::TestContext t;
    StringMasterTable table;
    table.LoadText("key,ja,en\nA,一,first\na,小,lower\nA,二,second");
    // Comparing an optional with a text is false when it is absent, so no separate check for a
    // value is needed.
    EXPECT_EQ(table.get("A").en, "first");
    EXPECT_EQ(table.get("a").en, "lower");
    // An unknown id gives a row whose three fields are absent, not an error, so a caller has to
    // test a field before dereferencing it.
    const StringMaster& none = table.get("B");
    EXPECT_FALSE(none.key || none.ja || none.en);
}

TEST(StringMasterTable, EachLoadReplacesTheRows) {
    marlo::test::TestContext t;
    StringMasterTable table;
    table.LoadText("key,ja,en\nA,あ,a\nB,い,b");
    table.LoadText("key,ja,en\nC,う,c");
    ASSERT_EQ(table.All().size(), 1u);
    EXPECT_EQ(table.All()[0].key, "C");
}

TEST(StringMasterTable, MissingResourceIsLoggedAndKeepsRows) {
    marlo::test::TestContext t;
    StringMasterTable table;
    // Loads a row first, so that the failed load has something it could wrongly discard.
    table.LoadText("key,ja,en\nA,あ,a");
    t.ctx().log().take();
    table.Load("Master/NoSuchTable");
    EXPECT_EQ(t.ctx().log().take(), std::vector<std::string>{"[ERR] can't find master: Master/NoSuchTable"});
    EXPECT_EQ(table.All().size(), 1u);
}

}  // namespace
