/*
 * Checks which folder pictures go to under the XDG user directory rules. One test parses the text
 * of a user-dirs file alone; the others run the whole search against a temporary home folder, with
 * a map in place of the environment.
 */
#include "platform/device/PicturesFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::PicturesFolder;

TEST(PicturesFolderTest, TheUserDirsLineWithHomeExpanded) {
    // An empty folder means that no usable line was found, as with a relative path or a commented
    // line. When the setting occurs twice, the last one counts.
    struct Case {
        const char* text;
        const char* folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/a/Bilder"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR=\"/data/pics\"\n", "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/One\"\nXDG_PICTURES_DIR=\"$HOME/Two\"\n", "/home/a/Two"},
        {"XDG_PICTURES_DIR=\"relative/dir\"\n", ""},
        {"#XDG_PICTURES_DIR=\"$HOME/Off\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PicturesFolder::fromUserDirs(c.text, "/home/a"), fs::path(c.folder)) << c.text;
}

class PicturesFolderFind : public ::testing::Test {
protected:
    PicturesFolderFind() {
        std::random_device rd;
        home = fs::temp_directory_path() / ("marlo-home-" + std::to_string(rd()));
        fs::create_directories(home / ".config");
        vars["HOME"] = home.string();
    }
    ~PicturesFolderFind() override { fs::remove_all(home); }

    fs::path find() {
        // An unset variable gives a null pointer, as getenv does. The returned text belongs to the
        // map, so vars must not change during a search.
        return PicturesFolder::find([this](const char* name) -> const char* {
            auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        });
    }
    void userDirs(const fs::path& configDir, const std::string& line) {
        fs::create_directories(configDir);
        std::ofstream(configDir / "user-dirs.dirs") << line << "\n";
    }

    fs::path home;
    std::map<std::string, std::string> vars;
};

TEST_F(PicturesFolderFind, TheUserDirsFileFirstThenTheEnvironmentThenPictures) {
    // The steps build on each other: the weaker settings stay in place, so each new source has to
    // win against them.
    EXPECT_EQ(find(), home / "Pictures");
    vars["XDG_PICTURES_DIR"] = "/srv/shots";
    EXPECT_EQ(find(), fs::path("/srv/shots"));
    userDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Fotos\"");
    EXPECT_EQ(find(), home / "Fotos");
    // This replaces ~/.config as the place to look. The file with "Fotos" still exists there but
    // is no longer read.
    vars["XDG_CONFIG_HOME"] = (home / "elsewhere").string();
    userDirs(home / "elsewhere", "XDG_PICTURES_DIR=\"$HOME/Photos\"");
    EXPECT_EQ(find(), home / "Photos");
}

// Pointing the folder at the home folder switches it off; pictures then go to ~/Pictures.
TEST_F(PicturesFolderFind, ASwitchedOffFolderFallsBackToPictures) {
    // The trailing slash must not hide that this is the home folder itself.
    userDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/\"");
    EXPECT_EQ(find(), home / "Pictures");
}

TEST_F(PicturesFolderFind, NoHomeNoFolder) {
    // Both the fallback and the usual config folder are built from HOME, so the result is an empty
    // path.
    vars.erase("HOME");
    EXPECT_EQ(find(), fs::path());
}

}  // namespace
