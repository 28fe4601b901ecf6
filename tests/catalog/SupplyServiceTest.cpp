/*
 * Follows a supply code from the naming notification to the payment on a running main screen. A
 * posted name made of # and digits is looked up as a password; a match adds its points, shows a
 * ticker line and saves a flag under the record's id. That flag stops a second payment. Other
 * names change nothing and leave only a log line.
 */
#include "catalog/SupplyService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/NotificationNames.h"
#include "platform/notify/NotificationCenter.h"
#include "points/PointModel.h"
#include "save/SaveWrapper.h"
#include "screens/MainScreenRun.h"

namespace {

using marlo::test::MainScreenRun;

class SupplyServiceTest : public ::testing::Test {
protected:
    // Drops the log lines of the start, so that a test sees only its own.
    SupplyServiceTest() { run.ctx().log().take(); }

    // The name as the naming panel announces it.
    void named(const std::string& name) {
        platform::NotificationCenter::defaultCenter().postNotification(
            nullptr, Notifications::NAME_CHANGED, platform::NotificationData{{"input_name", name}});
    }
    int points() { return run.find<PointModel>().param.point; }
    std::vector<std::string> tickerTexts() { return run.tickerTexts(); }
    // Taking the lines empties the log, so call this once per posted name. The whole line must
    // match, with its level in front.
    bool logged(const std::string& line) {
        auto lines = run.ctx().log().take();
        return std::find(lines.begin(), lines.end(), "[INFO] " + line) != lines.end();
    }

    MainScreenRun run;
};

TEST_F(SupplyServiceTest, AnUnusedCodePaysOnceWithATickerLine) {
    int before = points();
    named("#20260101");
    EXPECT_EQ(points(), before + 50);
    EXPECT_EQ(SaveWrapper::getInt("supply_master_id_newyear2026"), 1);
    EXPECT_EQ(tickerTexts(), std::vector<std::string>{"You got 50 pt!"});

    // The flag is now 1, so the same code pays nothing and adds no ticker line.
    named("#20260101");
    EXPECT_EQ(points(), before + 50);
    EXPECT_TRUE(logged("すでに補填済みのコードです。"));
    EXPECT_EQ(tickerTexts(), std::vector<std::string>{"You got 50 pt!"}) << "no second line";
}

TEST_F(SupplyServiceTest, EachCodeIsRememberedByItsOwnRecord) {
    int before = points();
    named("#31415926");  // its record's id is the number 3
    named("#11223344");
    EXPECT_EQ(points(), before + 30 + 10);
    EXPECT_EQ(SaveWrapper::getInt("supply_master_id_3"), 1);
    EXPECT_EQ(SaveWrapper::getInt("supply_master_id_welcome"), 1);
    // Two codes have been used, but a record that was not among them can still pay.
    EXPECT_TRUE(run.find<Pelk::SupplyService>()._canSupply("lucky7"));
}

// Names that are not codes: only the development log hears of them.
TEST_F(SupplyServiceTest, OtherNamesAreOnlyLogged) {
    // A name that does not start with # is logged by its first character, which for もも is several
    // bytes long. After the #, letters, a blank, nothing at all or a number beyond a 32-bit int
    // make it a plain name. 12345 is a well-formed code without a record.
    struct Case {
        const char* name;
        const char* line;
    } cases[] = {
        {"Nemo", "Nは、シークレットコードと不一致"},
        {"もも", "もは、シークレットコードと不一致"},
        {"#abc", "#abcは、ただの名前"},
        {"#", "#は、ただの名前"},
        {"#12 34", "#12 34は、ただの名前"},
        {"#99999999999", "#99999999999は、ただの名前"},
        {"#12345", "12345に紐づく補填情報は存在しない"},
    };
    int before = points();
    for (const Case& c : cases) {
        named(c.name);
        EXPECT_TRUE(logged(c.line)) << c.name;
    }
    EXPECT_EQ(points(), before);
    EXPECT_EQ(tickerTexts(), std::vector<std::string>{});
}

}  // namespace
