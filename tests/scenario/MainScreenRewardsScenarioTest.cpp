// The main screen's reward buttons through the driver: the daily video and the picture of the tank.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using marlo::test::DriverRun;

bool has(const json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Offered with no reward yet, gone for the day after one, back 24 hours after it.
TEST(MainScreenRewardsScenarioTest, TheVideoButtonRestsForADayAfterAReward) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    auto out = run.script(
        "advance 1.1\ndump\npress ADButton\ndialog OK\nadvance 5.5\ndialog OK\nadvance 1\ndump\n"
        "clock 82800\nadvance 1\ndump\nclock 3600\nadvance 1\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 4u);
    EXPECT_TRUE(has(out.lines[0]["buttons"], "ADButton"));
    EXPECT_EQ(out.lines[1]["point"], 60);
    EXPECT_FALSE(has(out.lines[1]["buttons"], "ADButton"));
    EXPECT_FALSE(has(out.lines[2]["buttons"], "ADButton")) << "23 hours later";
    EXPECT_TRUE(has(out.lines[3]["buttons"], "ADButton")) << "24 hours later";
}

fs::path onlyFile(const fs::path& dir) {
    if (!fs::is_directory(dir)) return {};
    auto it = fs::directory_iterator(dir);
    return it == fs::directory_iterator() ? fs::path() : it->path();
}

// A headless run keeps the picture with its data, whatever the environment says the user's
// pictures folder is; the driver's own screenshots keep working while the picture is taken.
TEST(MainScreenRewardsScenarioTest, AHeadlessPictureIsKeptInTheDataFolder) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows());
    fs::create_directories(run.home() / ".config");
    std::ofstream(run.home() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    auto out = run.script("advance 1\npress PictureButton\ndump\nscreenshot " + run.file("during.png") +
                              "\nadvance 0.5\ndump\n",
                          "--now 2026-01-01T00:00:00Z --tz-offset 60");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[0]["buttons"], json::array()) << "the picture mode";
    EXPECT_GT(fs::file_size(run.file("during.png")), 1000u);
    EXPECT_TRUE(has(out.lines[2]["buttons"], "PictureButton"));
    fs::path kept = onlyFile(run.dataDir() / "Pictures");
    EXPECT_EQ(kept.filename(), "Marlo 2026-01-01 01.00.01.png") << "local time";
    EXPECT_EQ(fs::file_size(kept), fs::file_size(run.dataDir() / "screenShotNormal.png"));
    EXPECT_EQ(out.lines[2]["tickers"][0]["text"], "Picture saved: " + kept.string());
    EXPECT_EQ(out.lines[2]["tickers"][1]["text"], "Message and link copied");
    EXPECT_FALSE(fs::exists(run.home() / "Bilder"));
    EXPECT_FALSE(fs::exists(run.home() / "Pictures"));
}

}  // namespace
