/*
 * Checks the typed save calls on top of the preference store: defaults, counters, dates, item
 * lists, transactions and values that can't be read. The fixture's context owns the store, clock
 * and log that the static SaveWrapper and DateUtil calls work on. Tests write through SaveWrapper,
 * or straight into the database file to plant bad data, then read back. They use relaunch() to see
 * what was really stored and the pending log lines to see what was reported.
 */
#include "save/SaveWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/NrbfError.h"
#include "support/TestContext.h"

namespace {

class SaveWrapperTest : public ::testing::Test {
protected:
    // The whole line must match, including its level prefix.
    bool logged(const std::string& line) {
        const auto& lines = t.ctx().log().pending();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int errorCount() {
        const auto& lines = t.ctx().log().pending();
        // Searching backwards from position 0 can match nowhere but at the start, so a line that
        // merely contains the prefix further on is not counted.
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("[ERR] ", 0) == 0; }));
    }
    marlo::test::TestContext t;
};

TEST_F(SaveWrapperTest, ReadWithDefaultStoresTheDefaultOnce) {
    // Reading with a default also writes it when the key is absent. The true given here is stored
    // as 1, so the later read with false still gives true, and 99 for the points below loses to
    // the stored 10.
    EXPECT_TRUE(SaveWrapper::getBool(KeyDefine::IS_FIRST_BOOT, true));
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::IS_FIRST_BOOT), 1);
    EXPECT_TRUE(SaveWrapper::getBool(KeyDefine::IS_FIRST_BOOT));
    EXPECT_TRUE(SaveWrapper::getBool(KeyDefine::IS_FIRST_BOOT, false));

    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY, 10), 10);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY, 99), 10);
    EXPECT_EQ(SaveWrapper::getFloat(KeyDefine::SIZE_KEY, 50.0f), 50.0f);
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::NAME_KEY, "Marlo"), "Marlo");
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::NAME_KEY, "Other"), "Marlo");
}

TEST_F(SaveWrapperTest, DefaultNeverTouchesAPresentKey) {
    // Zero, empty text and false are real values. A default must therefore look at whether the key
    // exists, not at what it holds; otherwise a player with no points would be given 10 again.
    SaveWrapper::setInt(KeyDefine::POINT_KEY, 0);
    SaveWrapper::setDefaultInt(KeyDefine::POINT_KEY, 10);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 0);

    SaveWrapper::setString(KeyDefine::NAME_KEY, "");
    SaveWrapper::setDefaultString(KeyDefine::NAME_KEY, "Marlo");
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::NAME_KEY), "");

    SaveWrapper::setBool(KeyDefine::TUTO_FIRST_BOOT, false);
    SaveWrapper::setDefaultBool(KeyDefine::TUTO_FIRST_BOOT, true);
    EXPECT_FALSE(SaveWrapper::getBool(KeyDefine::TUTO_FIRST_BOOT));

    // The first default fills the absent key and from then on counts as a stored value, so 20 is
    // ignored.
    SaveWrapper::setDefaultFloat(KeyDefine::FULLNESS_KEY, 70.0f);
    SaveWrapper::setDefaultFloat(KeyDefine::FULLNESS_KEY, 20.0f);
    EXPECT_EQ(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY), 70.0f);
}

TEST_F(SaveWrapperTest, BoolIsTrueOnlyForOne) {
    // A bool is stored as an int and nothing but 1 reads as true, so 2 and -1 are false, unlike in
    // a C++ condition.
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [stored, expected] : cases) {
        SaveWrapper::setInt(KeyDefine::SETTING_MUTE_SE, stored);
        EXPECT_EQ(SaveWrapper::getBool(KeyDefine::SETTING_MUTE_SE), expected) << stored;
    }
    EXPECT_FALSE(SaveWrapper::getBool(KeyDefine::SETTING_MUTE_BGM));
    SaveWrapper::setBool(KeyDefine::SETTING_MUTE_BGM, true);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::SETTING_MUTE_BGM), 1);
}

TEST_F(SaveWrapperTest, SharedKeysChangeTogether) {
    SaveWrapper::setDate(KeyDefine::FULLNESS_MODIFIED_KEY, DateUtil::getNow());
    // The test clock stands still unless a test moves it, so a second getNow gives the same
    // moment.
    EXPECT_EQ(SaveWrapper::getDate(KeyDefine::CLEANESS_MODIFIED_KEY), DateUtil::getNow());
    SaveWrapper::setBool(KeyDefine::HAS_REVIEW_KEY, true);
    EXPECT_TRUE(SaveWrapper::getBool(KeyDefine::REWARD_REVIEW_POINT_01));
}

TEST_F(SaveWrapperTest, CountingStartsFromZeroAndDoesNotClamp) {
    // The key is a prefix with an id appended, which gives each id a counter of its own.
    const std::string key = KeyDefine::BUCKUP_LAYOUT_COUNT_ID_ + "12";
    SaveWrapper::incrementInt(key);
    SaveWrapper::incrementInt(key);
    EXPECT_EQ(SaveWrapper::getInt(key), 2);
    // The key is absent and counts as 0, so the result is -1, and adding 50 then gives 49. Limits
    // are left to the caller, for the float below as well: 2.5 and 200 make 202.5.
    SaveWrapper::decrementInt(KeyDefine::POINT_KEY);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), -1);
    SaveWrapper::attachInt(KeyDefine::POINT_KEY, 50);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 49);
    SaveWrapper::attachFloat(KeyDefine::FULLNESS_KEY, 2.5f);
    SaveWrapper::attachFloat(KeyDefine::FULLNESS_KEY, 200.0f);
    EXPECT_EQ(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY), 202.5f);
}

TEST_F(SaveWrapperTest, DeletesWriteTheirLogLine) {
    // The key was never written, yet the line is logged. It has the error level, so deletes also
    // raise errorCount().
    SaveWrapper::deleteKey(KeyDefine::LIFETIME_KEY);
    EXPECT_TRUE(logged("[ERR] !!! Delete Key !!!"));
    SaveWrapper::setInt(KeyDefine::POINT_KEY, 3);
    SaveWrapper::setString(KeyDefine::NAME_KEY, "x");
    SaveWrapper::deleteKey(KeyDefine::POINT_KEY);
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::POINT_KEY));
    EXPECT_TRUE(SaveWrapper::hasKey(KeyDefine::NAME_KEY));
    SaveWrapper::deleteAll();
    EXPECT_TRUE(logged("[ERR] !!! Delete All !!!"));
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::NAME_KEY));
}

TEST_F(SaveWrapperTest, EveryWriteOutlivesARelaunch) {
    const std::vector<UserItem> items = {{1, 3, 0.5f, -1.0f, 11, 2, 4}, {2, 8, 0, 0, 1, 1, 0}};
    SaveWrapper::setInt(KeyDefine::POINT_KEY, 7);
    SaveWrapper::setDate(KeyDefine::LIFETIME_KEY, DateUtil::getNow());
    // The list is the last write before the app dies.
    SaveWrapper::setList(KeyDefine::USER_ITEM_DB, items);
    // Taken before the relaunch, so the comparison does not depend on what the clock reads
    // afterwards.
    DateTime saved = DateUtil::getNow();
    // No flush or save call comes before this, so each setter has to store its value by itself.
    t.relaunch();
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 7);
    EXPECT_EQ(SaveWrapper::getDate(KeyDefine::LIFETIME_KEY), saved);
    EXPECT_EQ(SaveWrapper::getList(KeyDefine::USER_ITEM_DB), items);
}

TEST_F(SaveWrapperTest, AbsentListReadsEmptyAndStoresNothing) {
    // Unlike the reads with a default, reading an absent list or date leaves no key behind, and it
    // is not an error either.
    EXPECT_TRUE(SaveWrapper::getList(KeyDefine::USER_ITEM_DB).empty());
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::USER_ITEM_DB));
    EXPECT_FALSE(SaveWrapper::getDate(KeyDefine::LAST_REWARD_VIDEO_DATE));
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::LAST_REWARD_VIDEO_DATE));
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SaveWrapperTest, ListTextIsBase64OfTheGraph) {
    std::string text = SaveWrapper::serialize({});
    // 304 bytes are 101 groups of three and one byte over: 404 characters, plus four for the
    // padded rest, make 408.
    EXPECT_EQ(text.size(), 304u / 3 * 4 + 4);
    EXPECT_EQ(text.substr(0, 8), "AAEAAAD/");
    EXPECT_TRUE(SaveWrapper::deserialize(text).empty());
    EXPECT_TRUE(SaveWrapper::deserialize("").empty());
    // Bad Base64 comes out as the same error type as a bad graph, so a caller has one type to
    // catch.
    EXPECT_THROW(SaveWrapper::deserialize("not base64!"), NrbfError);
    // Good Base64, but it holds just the first six bytes of the graph.
    EXPECT_THROW(SaveWrapper::deserialize("AAEAAAD/"), NrbfError);
}

TEST_F(SaveWrapperTest, UnreadableSavedValuesAreSetAside) {
    struct Case {
        const std::string& key;
        const char* text;
        const char* backup;  // suffix of the backup key
    } cases[] = {
        {KeyDefine::LIFETIME_KEY, "yesterday", ".corrupt"},
        {KeyDefine::LAST_TREASURE_VIDEO_DATE, "99999999999999999999", ".corrupt"},
        {KeyDefine::USER_ITEM_DB, "not base64!", ".corrupt"},
        // A lone string graph; the earlier backup of the same key stays.
        {KeyDefine::USER_ITEM_DB, "AAEAAAD/////AQAAAAAAAAAGAQAAAAVoZWxsbws=", ".corrupt.2"},
    };
    for (const auto& [key, text, backup] : cases) {
        // Dates and lists are stored as text, so the value has the right kind and fails later,
        // when it is parsed.
        SaveWrapper::setString(key, text);
        int errorsBefore = errorCount();
        if (key == KeyDefine::USER_ITEM_DB) {
            EXPECT_TRUE(SaveWrapper::getList(key).empty()) << text;
        } else {
            EXPECT_FALSE(SaveWrapper::getDate(key)) << text;
        }
        // One bad value gives exactly one error line. The value then moves to the backup key and
        // the original key is removed, so the next read finds it absent.
        EXPECT_EQ(errorCount(), errorsBefore + 1) << text;
        EXPECT_FALSE(SaveWrapper::hasKey(key)) << text;
        EXPECT_EQ(SaveWrapper::getString(key + backup), text);
    }
    // The second bad list went to .corrupt.2 and did not overwrite this one.
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::USER_ITEM_DB + ".corrupt"), "not base64!");
    t.relaunch();
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::LIFETIME_KEY + ".corrupt"), "yesterday");
}

TEST_F(SaveWrapperTest, SavedMomentMeasuresElapsedTime) {
    SaveWrapper::setDate(KeyDefine::LAST_REWARD_VIDEO_DATE, DateUtil::getNow());
    t.ctx().clock().advance(86400);
    EXPECT_DOUBLE_EQ(DateUtil::getPassedTime(*SaveWrapper::getDate(KeyDefine::LAST_REWARD_VIDEO_DATE)),
                     86400.0);
    // Clock set back one hour from the saved moment.
    t.ctx().clock().advance(-86400 - 3600);
    EXPECT_DOUBLE_EQ(DateUtil::getPassedTime(*SaveWrapper::getDate(KeyDefine::LAST_REWARD_VIDEO_DATE)),
                     -3600.0);
}

TEST_F(SaveWrapperTest, TransactionLandsAllOrNothing) {
    SaveWrapper::setInt(KeyDefine::POINT_KEY, 30);
    // The exception must reach the caller and undo both writes: the points go from 10 back to 30,
    // and the list key, which did not exist before, is gone again.
    EXPECT_THROW(SaveWrapper::transaction([] {
                     SaveWrapper::attachInt(KeyDefine::POINT_KEY, -20);
                     SaveWrapper::setList(KeyDefine::USER_ITEM_DB, {{1, 5, 0, 0, 1, 0, 0}});
                     throw std::runtime_error("interrupted");
                 }),
                 std::runtime_error);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 30);
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::USER_ITEM_DB));
}

// Values another program (or an older build) left under the game's keys, written into the file
// before the game opens it.
TEST_F(SaveWrapperTest, ValuesOfTheWrongKindOrRangeAreSetAsideAndReadAsAbsent) {
    // Covers wrong kinds and wrong ranges. 1e300 is a real number but beyond a float's 3.4e38, and
    // 99999999999 is whole but beyond an int's 2,147,483,647. 1.0 is refused too, although it
    // equals 1, because it is stored as a real.
    struct Case {
        const std::string& key;
        const char* stored;  // an SQL literal
        // Returns text so that reads of different types fit in one table.
        std::function<std::string()> read;
        const char* expected;
        const char* why;
    } cases[] = {
        {KeyDefine::FULLNESS_KEY, "x'00ff'",
         [] { return std::to_string(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY)); }, "0.000000",
         "bytes, not a float"},
        {KeyDefine::CLEANESS_KEY, "1e300",
         [] { return std::to_string(SaveWrapper::getFloat(KeyDefine::CLEANESS_KEY)); }, "0.000000",
         "the real number"},
        {KeyDefine::POINT_KEY, "'12'",
         [] { return std::to_string(SaveWrapper::getInt(KeyDefine::POINT_KEY, 10)); }, "10",
         "a text, not an int"},
        {KeyDefine::SIZE_KEY, "99999999999",
         [] { return std::to_string(SaveWrapper::getInt(KeyDefine::SIZE_KEY)); }, "0",
         "the whole number 99999999999, not an int"},
        {KeyDefine::LIFETIME_KEY, "5",
         [] { return std::to_string(SaveWrapper::getDate(KeyDefine::LIFETIME_KEY).has_value()); }, "0",
         "the whole number 5, not a text"},
        {KeyDefine::NAME_KEY, "x'41'", [] { return SaveWrapper::getString(KeyDefine::NAME_KEY, "Momo"); },
         "Momo", "bytes, not a text"},
        {KeyDefine::TUTO_FIRST_BOOT, "1.0",
         [] { return std::to_string(SaveWrapper::getBool(KeyDefine::TUTO_FIRST_BOOT)); }, "0",
         "the real number 1.000000, not an int"},
    };
    {
        // The inner block closes this connection before the first read goes through the context.
        platform::Sqlite file(t.dataDir() / "prefs.db");
        // The value column has no declared type, so SQLite keeps each literal in its own kind:
        // '12' stays text, 5 an integer and 1e300 a real. A declared type could convert them and
        // defeat the cases.
        file.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        for (const auto& c : cases)
            file.exec("INSERT INTO prefs VALUES ('" + c.key + "', " + c.stored + ")");
    }
    for (const auto& c : cases) {
        int errorsBefore = errorCount();
        EXPECT_EQ(c.read(), c.expected) << c.key;
        EXPECT_EQ(errorCount(), errorsBefore + 1) << c.key;
        // The reference is used up before the read further down, which might add a line and move
        // the log's storage.
        const std::string& last = t.ctx().log().pending().back();
        // The text searched for stops after the reason's opening words, so the case for 1e300 need
        // not spell out its long decimal form.
        EXPECT_NE(last.find("saved value of " + c.key + " unreadable (" + c.why), std::string::npos) << last;
        EXPECT_NE(last.find("kept under " + c.key + ".corrupt"), std::string::npos) << last;
        EXPECT_TRUE(t.ctx().prefs().find(c.key + ".corrupt")) << c.key;
        // Read again: the backup is not reported a second time.
        c.read();
        EXPECT_EQ(errorCount(), errorsBefore + 1) << c.key;
    }
    // The default given in the table was stored once the bad text had been moved away, so a read
    // without a default now finds it.
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 10);
    t.relaunch();
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::POINT_KEY + ".corrupt"), "12");
    // The backup keeps the kind as well as the value: it is still a 64-bit integer, not text and
    // not cut down to an int.
    EXPECT_EQ(std::get<int64_t>(*t.ctx().prefs().find(KeyDefine::SIZE_KEY + ".corrupt")), 99999999999);
}

TEST_F(SaveWrapperTest, AKeyThatGoesBadAgainAndAgainKeepsAFewBackups) {
    // A value is set aside when it is read, so each round needs its getDate. The first three fill
    // the three backup places; bad 3, 4 and 5 then replace the last one in turn. The two oldest
    // and the newest remain.
    for (int i = 0; i < 6; ++i) {
        SaveWrapper::setString(KeyDefine::LAST_TREASURE_VIDEO_DATE, "bad " + std::to_string(i));
        EXPECT_FALSE(SaveWrapper::getDate(KeyDefine::LAST_TREASURE_VIDEO_DATE));
    }
    const std::string backup = KeyDefine::LAST_TREASURE_VIDEO_DATE + SaveWrapper::CORRUPT_SUFFIX;
    EXPECT_EQ(SaveWrapper::getString(backup), "bad 0");
    EXPECT_EQ(SaveWrapper::getString(backup + ".2"), "bad 1");
    EXPECT_EQ(SaveWrapper::getString(backup + ".3"), "bad 5");
    EXPECT_FALSE(SaveWrapper::hasKey(backup + ".4"));
}

TEST_F(SaveWrapperTest, CountingWrapsRoundInsteadOfOverflowing) {
    // Signed overflow is undefined in C++, so the counter can't rely on plain int addition here.
    // One past INT_MAX must give INT_MIN, and one step back must return to INT_MAX.
    SaveWrapper::setInt(KeyDefine::POINT_KEY, INT_MAX);
    SaveWrapper::incrementInt(KeyDefine::POINT_KEY);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), INT_MIN);
    SaveWrapper::decrementInt(KeyDefine::POINT_KEY);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), INT_MAX);
}

}  // namespace
