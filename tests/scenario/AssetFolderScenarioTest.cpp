/*
 * Runs the game against asset folders chosen through an environment variable. One test edits a
 * copy of the built assets and reads the change back from a dump; the other names a folder without
 * assets and expects the start to fail. The variable has to be set before DriverRun starts the
 * game, because a child process takes its environment at launch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/DriverRun.h"

namespace {

namespace fs = std::filesystem;
using marlo::test::DriverRun;

// MARLO_ASSETS for the game processes this test starts.
class AssetsVariable {
public:
    explicit AssetsVariable(const fs::path& folder) { setenv("MARLO_ASSETS", folder.c_str(), 1); }
    ~AssetsVariable() { unsetenv("MARLO_ASSETS"); }
};

TEST(AssetFolderScenarioTest, TheVariableOverridesTheBuildTreesAssets) {
    DriverRun run;
    const fs::path copy = run.file("assets");
    fs::copy(MARLO_GEN_ASSET_DIR, copy, fs::copy_options::recursive);
    const fs::path table = copy / "Master" / "StringMaster.csv";
    std::ifstream in(table);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string from = "DEFAULT_NAME,もも,Momo";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "DEFAULT_NAME,もも,Pico");
    // The temporary stream closes at the end of this statement, so the edited table is written out
    // before the game reads it.
    std::ofstream(table) << text;

    AssetsVariable variable(copy);
    auto out = run.script("dump\n", "--lang en");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    EXPECT_EQ(out.lines.at(0)["grow"]["name"], "Pico");
}

TEST(AssetFolderScenarioTest, AVariableNamingNoAssetFolderStopsTheGameWithWhereItLooked) {
    DriverRun run;
    AssetsVariable variable(run.dataDir());
    auto out = run.script("dump\n");
    EXPECT_EQ(out.status, 1);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_NE(out.stderrText.find("MARLO_ASSETS=" + run.dataDir().string()), std::string::npos)
        << out.stderrText;
    // The failed start must not leave a new save behind.
    EXPECT_FALSE(fs::exists(run.dataDir() / "prefs.db"));
}

}  // namespace
