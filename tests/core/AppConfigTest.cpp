/*
 * Checks how a player's settings file is laid over the shipped settings, by writing one into the
 * test's data folder and loading it. Three outcomes are told apart: the file's keys override one
 * by one, the file is refused whole, or a single value is refused while the rest counts. A refusal
 * must leave exactly one error line, so the loops load a case, compare the values and then empty
 * the log before the next.
 */
#include "core/AppConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support/TestContext.h"

namespace {

class AppConfigTest : public ::testing::Test {
protected:
    // The unnamed stream closes at the end of its statement, so the text is on disk before load()
    // reads it. Opening truncates, so a later call replaces the earlier file. Binary mode keeps
    // the bytes as given.
    AppConfig loadWith(const std::string& userText) {
        std::ofstream(t.dataDir() / AppConfig::USER_FILE, std::ios::binary) << userText;
        return AppConfig::load();
    }
    // Taking the log also empties it, so a call sees only what was logged since the last one. The
    // loops below rely on this to count one line per case.
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const auto& line : t.ctx().log().take()) {
            if (line.rfind("[ERR] ", 0) == 0) out.push_back(line);
        }
        return out;
    }
    marlo::test::TestContext t;
};

TEST_F(AppConfigTest, TheShippedSettingsStandWithoutAUserFile) {
    AppConfig config = AppConfig::load();
    EXPECT_EQ(config.text("share_url"), "https://marlo.example/tank");
    EXPECT_TRUE(errors().empty());
}

TEST_F(AppConfigTest, TheUserFileOverridesKeyByKey) {
    AppConfig config = loadWith(R"({"share_url": "https://mine.example", "ad_accounts": {"house": {"id": 7}},
                                   "extra": "kept"})");
    EXPECT_EQ(config.text("share_url"), "https://mine.example");
    EXPECT_EQ(config.text("secret_code"), "#");
    EXPECT_EQ(config.values()["ad_accounts"]["house"]["id"], 7);
    EXPECT_EQ(config.text("extra"), "kept");
    EXPECT_TRUE(errors().empty());
}

TEST_F(AppConfigTest, ABadUserFileIsRefusedWholeWithOneLine) {
    // The nesting cases stay near 60000 bytes, under the 64 KiB limit, so depth and not size must
    // be the reason given. The bare run of brackets is never closed, yet depth is still what gets
    // reported. Where a case also sets secret_code to "!", finding "#" afterwards shows that
    // nothing of the file was applied.
    struct Case {
        std::string text;
        std::string why;
    } cases[] = {
        {R"({"share_url": ")" + std::string(AppConfig::MAX_USER_FILE_BYTES, 'x') + R"("})",
         "larger than 64 KiB"},
        {R"({"ad_accounts": )" + std::string(30000, '[') + std::string(30000, ']') + "}",
         "nested deeper than 6 levels"},
        {std::string(60000, '['), "nested deeper than 6 levels"},
        {R"({"share_url": 5, "secret_code": "!"})", "share_url must be a text"},
        {R"({"share_url": null})", "share_url must be a text"},
        {R"({"ad_accounts": []})", "ad_accounts must be an object"},
        {R"({"secret_code": "!", "ad_accounts": {"house": 1}, "analytics_tracking_id": false})",
         "analytics_tracking_id must be a text"},
        {"share_url = mine", "not JSON (at byte 1)"},
        {"{\"share_url\": \"\xff\"}", "not JSON"},
        {"[\"share_url\"]", "not a JSON object"},
        {"", "not JSON"},
    };
    for (const auto& c : cases) {
        AppConfig config = loadWith(c.text);
        EXPECT_EQ(config.text("share_url"), "https://marlo.example/tank") << c.why;
        EXPECT_EQ(config.text("secret_code"), "#") << c.why;
        auto lines = errors();
        ASSERT_EQ(lines.size(), 1u) << c.why;
        // Searching backwards from position 0 tests for a prefix, so a case may give just the
        // start of a reason, as "not JSON" does.
        EXPECT_EQ(lines[0].rfind("[ERR] config.json refused (" + c.why, 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("the shipped settings stand"), std::string::npos) << lines[0];
    }
}

// Of the right type but meaning nothing: that value alone is refused, with one line, and the
// shipped one stands; the rest of the file still counts.
TEST_F(AppConfigTest, AValueThatMeansNothingIsRefusedAloneWithOneLine) {
    struct Case {
        std::string key, json, why;
    } cases[] = {
        {"secret_code", R"("")", "secret_code (it may not be empty)"},
        {"house_video_seconds", "-5",
         "house_video_seconds (a video lasts more than 0 and at most 600 seconds)"},
        {"house_video_seconds", "0", "house_video_seconds (a video lasts"},
        {"house_video_seconds", "1e30", "house_video_seconds (a video lasts"},
        {"share_url", R"("ftp://marlo.example/tank")", "share_url (not an http or https address)"},
        {"privacy_policy_url", "\"javascript:alert(1)\"",
         "privacy_policy_url (not an http or https address)"},
        {"privacy_policy_url", R"("https://")", "privacy_policy_url (not an http or https address)"},
        {"share_url", R"("")", "share_url (it may not be empty)"},
        {"notice_server", R"("file:///etc/passwd")", "notice_server (not an http or https address)"},
    };
    // An empty object overrides nothing, so this gives the shipped values to compare with,
    // whatever their type. The log is not emptied here: an error from this load would count
    // against the first case.
    const nlohmann::json shipped = loadWith("{}").values();
    for (const auto& c : cases) {
        // The json text goes in raw, so a string has to bring its own quotes; -5 gives
        // {"analytics_app_name": "Mine", "house_video_seconds": -5}.
        AppConfig config = loadWith(R"({"analytics_app_name": "Mine", ")" + c.key + "\": " + c.json + "}");
        EXPECT_EQ(config.values()[c.key], shipped[c.key]) << c.why;
        EXPECT_EQ(config.text("analytics_app_name"), "Mine") << c.why;
        auto lines = errors();
        ASSERT_EQ(lines.size(), 1u) << c.why;
        EXPECT_EQ(lines[0].rfind("[ERR] config.json: " + c.why, 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("the shipped value stands"), std::string::npos) << lines[0];
    }
    // An empty text is refused for share_url but accepted for notice_server, and 2.5 lies inside
    // the range above 0 and up to 600.
    AppConfig off =
        loadWith(R"({"notice_server": "", "house_video_seconds": 2.5, "share_url": "http://a.example"})");
    EXPECT_TRUE(errors().empty())
        << "empty switches a server off; a short video and a plain address are fine";
    EXPECT_EQ(off.number("house_video_seconds", 0), 2.5);
}

}  // namespace
