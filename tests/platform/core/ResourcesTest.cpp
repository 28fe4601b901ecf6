/*
 * Checks that text assets load by a path without extension, and only from below the asset folder.
 * The fixture builds a temporary tree with one real asset, a file beside the asset folder and a
 * symlink leading to that file, and removes the tree afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        std::random_device rd;
        base = fs::temp_directory_path() / ("marlo-res-" + std::to_string(rd()));
        fs::create_directories(base / "assets/Master");
        std::ofstream(base / "assets/Master/StringMaster.csv") << "key,ja,en\n";
        std::ofstream(base / "secret.txt") << "outside";
        fs::create_symlink(base / "secret.txt", base / "assets/Master/link.txt");
    }
    ~ResourcesTest() override { fs::remove_all(base); }
    fs::path base;
    platform::Log log;
};

TEST_F(ResourcesTest, ResolvesInsideTheAssetFolderOnly) {
    platform::Resources resources({base / "assets"}, log);
    EXPECT_EQ(resources.loadText("Master/StringMaster"), "key,ja,en\n");
    // Two paths climb out with dots, one is absolute, one lies inside by name but is a symlink to
    // the file outside, and the last is empty.
    const char* outside[] = {"../secret", "Master/../../secret", "/etc/hostname", "Master/link", ""};
    for (const char* path : outside)
        EXPECT_FALSE(resources.loadText(path)) << path;
    EXPECT_FALSE(resources.loadText("Master/Missing"));
}

}  // namespace
