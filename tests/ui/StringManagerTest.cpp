/*
 * Looks texts up through the StringManager singleton, where each test builds its own run from a
 * small CSV table and a device language. A list of cases covers the choice of language, line
 * breaks, placeholders, and ids that repeat or do not exist. The other tests cover the instance
 * itself: what it logs on loading, how it lasts across scenes, and how the language is fixed when
 * it is first created. The run has to be built before Instance() is called, because the manager
 * takes its table and language from there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/StringManager.h"
#include "ui/StringTableRun.h"

namespace {

using marlo::test::StringTableRun;

// The COMMA line splits into four cells under a header of three, so it is skipped with a warning.
// DUP stands there twice with different texts to show which row wins.
const std::string TABLE =
    "key,ja,en\r\n"
    "PLAIN,こんにちは,Hello\r\n"
    "EMPTY_EN,からっぽ,\r\n"
    "BREAK,うえ<br>した,up<br>down\r\n"
    "TWICE,[p1]と[p1],[p1] and [p1]\r\n"
    "TWO,[p1]/[p2],[p1]/[p2]\r\n"
    "TEN,[p1]-[p10],[p1]-[p10]\r\n"
    "CHAIN,[p1],[p1]\r\n"
    "COMMA,あ,one, two\r\n"
    "DUP,最初,first\r\n"
    "DUP,二番目,second\r\n";

// Either a list of arguments or the one-argument form, absent included.
using Args = std::variant<std::vector<std::string>, std::optional<std::string>>;

struct LookupCase {
    const char* name;
    const char* language;
    const char* key;
    // std::nullopt selects the one-argument form without an argument, an empty vector the list
    // form. Both leave the placeholders standing.
    Args args;
    std::string expected;
};

// Arguments go in one after another over the running text: "[p1]" with "<[p2]>" and "z" becomes
// "<[p2]>" and then "<z>". An argument that contains its own placeholder is not searched again, so
// "<[p1]>" stays. A <br> from the table turns into a line feed, but one that arrives in an
// argument is kept as it is.
const std::vector<LookupCase> LOOKUP_CASES = {
    {"MissingIdIsTheIdItself", "en", "NOT_THERE", std::vector<std::string>{"x"}, "NOT_THERE"},
    {"IdIsCaseSensitive", "en", "plain", std::nullopt, "plain"},
    {"English", "en", "PLAIN", std::nullopt, "Hello"},
    {"Japanese", "ja", "PLAIN", std::nullopt, "こんにちは"},
    {"OtherLanguageGetsEnglish", "fr", "PLAIN", std::nullopt, "Hello"},
    {"JapaneseLocaleGetsJapanese", "ja-JP", "PLAIN", std::nullopt, "こんにちは"},
    {"EmptyCellIsEmptyText", "en", "EMPTY_EN", std::vector<std::string>{"x"}, ""},
    {"LineWithCommaNeverLoaded", "en", "COMMA", std::nullopt, "COMMA"},
    {"BreakMarkerIsLineFeed", "en", "BREAK", std::nullopt, "up\ndown"},
    {"BreakMarkerInJapanese", "ja", "BREAK", std::nullopt, "うえ\nした"},
    {"OneAbsentArgumentKeepsPlaceholders", "en", "TWICE", std::nullopt, "[p1] and [p1]"},
    {"NoArgumentsKeepPlaceholders", "en", "TWICE", std::vector<std::string>{}, "[p1] and [p1]"},
    {"OneArgumentFillsBothPlaceholders", "en", "TWICE", std::optional<std::string>("Momo"), "Momo and Momo"},
    {"ListFillsBothPlaceholders", "ja", "TWICE", std::vector<std::string>{"もも"}, "ももともも"},
    {"SecondPlaceholderWithoutArgumentStays", "en", "TWO", std::vector<std::string>{"a"}, "a/[p2]"},
    {"TwoArguments", "en", "TWO", std::vector<std::string>{"a", "b"}, "a/b"},
    {"ExtraArgumentsIgnored", "en", "TWO", std::vector<std::string>{"a", "b", "c"}, "a/b"},
    {"TenthPlaceholderUntouchedByFirst", "en", "TEN", std::vector<std::string>{"a"}, "a-[p10]"},
    {"TenthPlaceholderFilledByTenthArgument", "en", "TEN",
     std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "a-j"},
    {"LaterArgumentFillsPlaceholderInEarlierOne", "en", "CHAIN", std::vector<std::string>{"<[p2]>", "z"},
     "<z>"},
    {"ArgumentIsNotSearchedAgain", "en", "CHAIN", std::optional<std::string>("<[p1]>"), "<[p1]>"},
    {"ArgumentTextIsNotBrokenAtMarkers", "en", "CHAIN", std::optional<std::string>("a<br>b"), "a<br>b"},
    {"DuplicateIdFirstWins", "en", "DUP", std::nullopt, "first"},
    {"DuplicateIdFirstWinsInJapanese", "ja", "DUP", std::nullopt, "最初"},
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class StringManagerLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(StringManagerLookup, Get) {
    const LookupCase& c = GetParam();
    StringTableRun run(TABLE, c.language);
    const StringManager& strings = StringManager::Instance();
    // The generic lambda is instantiated for each alternative, so get receives either a list or an
    // optional with its real type.
    std::string text = std::visit([&](const auto& args) { return strings.get(c.key, args); }, c.args);
    EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringManagerLookup, ::testing::ValuesIn(LOOKUP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringManager, MalformedLineIsLoggedOnFirstUse) {
    StringTableRun run(TABLE, "en");
    // The call alone makes the manager load its table, so the result is not needed. The exact
    // comparison below also demands that nothing else was logged.
    StringManager::Instance();
    EXPECT_EQ(run.ctx().log().take(), std::vector<std::string>{"[WARN] can't load: COMMA,あ,one, two"});
}

TEST(StringManager, AbsentLanguageColumnGivesTheId) {
    // Without an en column the text is absent and the id is returned. A cell that is present but
    // empty gives empty text instead, as the EMPTY_EN case shows.
    StringTableRun run("key,ja\nPLAIN,こんにちは\n", "en");
    EXPECT_EQ(StringManager::Instance().get("PLAIN"), "PLAIN");
}

TEST(StringManager, MissingTableGivesIdsAndLogs) {
    StringTableRun run("", "en");
    // The constructor of the run has already written the table, so its folder is removed here,
    // before the first Instance() call tries to load it.
    std::filesystem::remove_all(run.ctx().resources().roots().front() / "Master");
    EXPECT_EQ(StringManager::Instance().get("PLAIN"), "PLAIN");
    EXPECT_EQ(run.ctx().log().take(),
              std::vector<std::string>{"[ERR] can't find master: Master/StringMaster"});
}

TEST(StringManager, OneInstancePerRunKeptAcrossScenes) {
    StringTableRun run(TABLE, "en");
    StringManager& first = StringManager::Instance();
    EXPECT_EQ(&StringManager::Instance(), &first);
    EXPECT_EQ(run.ctx().scene().find("StringManager"), &first.object());
    run.ctx().scene().changeScene();
    // Runs a frame in the changed scene, so that a manager that was lost or created twice would
    // show in the checks below.
    run.ctx().runFrame(1.0f / 60);
    EXPECT_EQ(&StringManager::Instance(), &first);
    EXPECT_EQ(run.ctx().scene().findAllOf<StringManager>().size(), 1u);
}

TEST(StringManager, LanguageDecidedOnceAtCreation) {
    StringTableRun run(TABLE, "ja");
    EXPECT_EQ(StringManager::Instance().lang(), "ja");
    run.ctx().device().language = "en";
    EXPECT_EQ(StringManager::Instance().get("PLAIN"), "こんにちは");
}

TEST(StringManager, EachRunDecidesItsOwnLanguage) {
    {
        // The inner block ends this run before the next begins, so the two contexts do not exist
        // at the same time.
        StringTableRun ja(TABLE, "ja");
        EXPECT_EQ(StringManager::Instance().get("PLAIN"), "こんにちは");
    }
    StringTableRun en(TABLE, "en");
    EXPECT_EQ(StringManager::Instance().get("PLAIN"), "Hello");
}

TEST(StringManager, SuccessorOfDestroyedInstanceKeepsTableAndLanguage) {
    StringTableRun run(TABLE, "ja");
    StringManager& first = StringManager::Instance();
    run.ctx().scene().destroy(first.object());
    run.ctx().device().language = "en";
    // Removes the COMMA warning of the first load. If the second instance read the table again,
    // the warning would return and the log would not be empty at the end.
    run.ctx().log().take();
    StringManager& second = StringManager::Instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.get("PLAIN"), "こんにちは");
    EXPECT_TRUE(run.ctx().log().take().empty());
}

}  // namespace
