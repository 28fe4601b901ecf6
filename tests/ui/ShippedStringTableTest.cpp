/*
 * Checks the string table that the game loads against a list of the ids its code asks for. The
 * fixture loads the table anew for each test; the tests then look at the load's log, at every row,
 * and at the texts behind the listed ids. Both languages must carry exactly the placeholders that
 * the list gives, since a missing one would drop a value from the message and an extra one would
 * be left unfilled.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/TestContext.h"
#include "ui/StringMasterTable.h"

namespace {

// Every id the game's code looks up, with how many numbered placeholders its text carries.
const std::map<std::string, int> CATALOGUE = {
    {"DEFAULT_NAME", 0},
    {"SIZE_UNIT", 0},
    {"TICKER_LASTSIZE_MESSAGE", 2},
    {"DIALOG_PLAY_INTERRUPTION_TITLE", 0},
    {"DIALOG_PLAY_INTERRUPTION_MESSAGE", 0},
    {"PUSH_FULLNESS_MIDDLE_TITLE", 1},
    {"PUSH_FULLNESS_MIDDLE_MESSAGE", 1},
    {"PUSH_FULLNESS_BOTTOM_TITLE", 1},
    {"PUSH_FULLNESS_BOTTOM_MESSAGE", 1},
    {"PUSH_CLEANESS_BOTTOM_TITLE", 1},
    {"PUSH_CLEANESS_BOTTOM_MESSAGE", 1},
    {"MESSAGE_FULL_POINT_GET", 1},
    {"MESSAGE_CLEANED_POINT_GET", 1},
    {"MESSAGE_CLEAN_ENOUGH", 0},
    {"MOVIE_POINT_GET_ROW_RESULT_TITLE", 0},
    {"MOVIE_POINT_GET_ROW_RESULT_MESSAGE", 1},
    {"TWEET_REWARD_POINT_GET", 1},
    {"BONUS_ANIMAL_TAP01", 1},
    {"BONUS_ANIMAL_TAP02", 1},
    {"TREASURE_DIALOG_TITLE", 0},
    {"TREASURE_DIALOG_MESSAGE", 0},
    {"TREASURE_OPEN_MESSAGE", 1},
    {"MESSAGE_POINT_DIALOG_TITLE", 1},
    {"UI_ITEM_TEXT_HAVECOUNT", 0},
    {"UI_ITEM_TEXT_CHANGE", 1},
    {"UI_ITEM_TEXT_LAYOUT", 0},
    {"UI_ITEM_TEXT_REMOVE", 0},
    {"UI_ITEM_TEXT_HEY01", 0},
    {"WORD_COMPLETE_PER", 0},
    {"POINT_SHORTAGE_TITLE", 0},
    {"POINT_HOWTOGET_MESSAGE", 0},
    {"MESSAGE_REMOVE_ITEMS_DIALOG", 0},
    {"UI_STATUS_DAYS", 0},
    {"POINT", 0},
    {"MESSAGE_IS_DEAD", 1},
    {"MESSAGE_VIDEO_DIALOG_MESSAGE", 0},
    {"MESSAGE_POINT_DIALOG_MESSAGE", 1},
    {"MESSAGE_REVIEW_ASK", 1},
    {"MESSAGE_REVIEW_FINISH", 1},
    {"SHARE_MESSAGE", 2},
    {"SYSTEM_EXCEPTION", 0},
    {"UI_BUTTON_CONFIG", 0},
    {"UI_BUTTON_FOOD", 0},
    {"UI_BUTTON_CLEAN", 0},
    {"UI_BUTTON_LAYOUT", 0},
    {"UI_BUTTON_VIEW", 0},
    {"UI_BUTTON_PICTURE", 0},
    {"UI_BUTTON_VIDEO", 0},
    {"UI_BUTTON_REVIEW", 0},
    {"UI_VIEW_MODE_HINT", 0},
    {"UI_CONFIG_CANGENAME", 0},
    {"UI_CONFIG_RESET", 0},
    {"UI_APP_QUIT", 0},
    {"UI_NAME_PLACEHOLDER", 0},
    {"UI_NAME_LIMIT", 1},
    {"UI_NAME_REFUSED", 0},
    {"MESSAGE_PICTURE_SAVED", 1},
    {"MESSAGE_PICTURE_NOT_SAVED", 0},
    {"MESSAGE_SHARE_COPIED", 0},
    {"MESSAGE_GROW_DIALOG_TITLE", 0},
    {"MESSAGE_GROW_DIALOG_MESSAGE", 1},
    {"TUTORIAL_POST_FOOD_TITLE", 0},
    {"TUTORIAL_POST_FOOD_MESSAGE01", 1},
    {"TUTORIAL_POST_FOOD_MESSAGE02", 0},
    {"TUTORIAL_IS_FULL_TITLE", 0},
    {"TUTORIAL_IS_FULL_MESSAGE", 1},
    {"TUTORIAL_NOTIFICATION_MESSAGE", 0},
    {"TUTORIAL_CLEAN_TITLE", 0},
    {"TUTORIAL_CLEAN_MESSAGE", 1},
    {"TUTORIAL_POINT_TITLE", 0},
    {"TUTORIAL_POINT_MESSAGE01", 0},
    {"TUTORIAL_POINT_MESSAGE02", 0},
    {"TUTORIAL_LAYOUT_MODE_TITLE", 0},
    {"TUTORIAL_LAYOUT_MODE_MESSAGE01", 0},
    {"TUTORIAL_GET_GOODS_TITLE", 0},
    {"TUTORIAL_GET_GOODS_MESSAGE01", 0},
    {"TUTORIAL_LAYOUT_ITEM_TITLE", 0},
    {"TUTORIAL_LAYOUT_ITEM_MESSAGE01", 0},
    {"TUTORIAL_LAYOUT_ITEM_MESSAGE02", 0},
    {"UI_LAYOUT_SAVE", 0},
    {"UI_LAYOUT_UNDO", 0},
    {"UI_LAYOUT_SHOP", 0},
    {"UI_LAYOUT_HINT", 0},
    {"UI_SORT_MOST_FRONT", 0},
    {"UI_SORT_FRONT", 0},
    {"UI_SORT_BACK", 0},
    {"UI_SORT_MOST_BACK", 0},
    {"UI_SORT_DELETE", 0},
    {"UI_SORT_OK", 0},
    {"UI_SHOP_TITLE", 0},
};

// The numbered placeholders in a text, [p1] to [p99].
std::set<int> placeholders(const std::string& text) {
    // Searches for the whole mark with its closing bracket, so [p1] is not found inside [p12]. A
    // placeholder used twice counts once, and a text without any gives an empty set.
    std::set<int> found;
    for (int i = 1; i < 100; ++i) {
        if (text.find("[p" + std::to_string(i) + "]") != std::string::npos) found.insert(i);
    }
    return found;
}

std::set<int> firstN(int n) {
    // The set that a text with n placeholders must have: none for 0, {1, 2} for 2. Comparing sets
    // and not counts also catches a gap: a text with [p1] and [p3] has two, but {1, 3} is not {1,
    // 2}.
    std::set<int> s;
    for (int i = 1; i <= n; ++i)
        s.insert(i);
    return s;
}

class ShippedStringTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Throws away what the run logged while starting, so whatever the log holds afterwards
        // comes from loading the table.
        t.ctx().log().take();
        table.Load();
    }
    marlo::test::TestContext t;
    StringMasterTable table;
};

TEST_F(ShippedStringTable, LoadsWithoutAnyMessage) {
    EXPECT_EQ(t.ctx().log().take(), std::vector<std::string>{});
    // The table may hold more rows than the catalogue, so this is a lower bound; whether each
    // listed id is there is checked further down.
    EXPECT_GE(table.All().size(), CATALOGUE.size());
}

TEST_F(ShippedStringTable, EveryRowHasBothLanguagesAndAUniqueId) {
    std::set<std::string> ids;
    for (const StringMaster& m : table.All()) {
        // An assertion and not an expectation, because the lines below dereference all three and
        // must not run when one is absent.
        ASSERT_TRUE(m.key && m.ja && m.en);
        // insert reports false in second when the id is already in the set, so the repeated row is
        // the one named in the failure.
        EXPECT_TRUE(ids.insert(*m.key).second) << "repeated id " << *m.key;
        EXPECT_FALSE(m.ja->empty()) << *m.key;
        EXPECT_FALSE(m.en->empty()) << *m.key;
    }
}

TEST_F(ShippedStringTable, EveryCatalogueIdWithItsPlaceholdersInBothLanguages) {
    for (const auto& [id, count] : CATALOGUE) {
        const StringMaster& m = table.get(id);
        // Ends the test at the first id that lacks a text, before either is dereferenced. Ids
        // after it in the map's order are then not checked in that run.
        ASSERT_TRUE(m.ja && m.en) << "missing " << id;
        // The two languages are compared with the list separately and each failure prints its
        // text, so a placeholder lost in one translation shows at once which one to look at.
        EXPECT_EQ(placeholders(*m.ja), firstN(count)) << id << " ja: " << *m.ja;
        EXPECT_EQ(placeholders(*m.en), firstN(count)) << id << " en: " << *m.en;
    }
}

}  // namespace
