/*
 * Checks how the pictures folder is chosen, first with the text parser alone, then with the whole
 * lookup against a temporary home folder on disk. The fixture answers variable lookups from its
 * own map instead of the process environment, so a test steers the result by editing the map or
 * writing a user-dirs.dirs file. The expected order is that file, then XDG_PICTURES_DIR, then
 * Pictures under HOME, and an empty path when HOME is unset.
 */
#include "platform/device/PicturesFolder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::PicturesFolder;

// When the key stands twice the later line wins, so One then Two gives Two. A relative path yields
// an empty path, the same result as a missing or commented-out line.
TEST(PicturesFolderTest, TheUserDirsLineWithHomeExpanded) {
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
        // The random number keeps the folders of test runs going on side by side apart.
        home = fs::temp_directory_path() / ("marlo-home-" + std::to_string(rd()));
        fs::create_directories(home / ".config");
        vars["HOME"] = home.string();
    }
    // remove_all deletes a symlink itself and does not follow it, so the link to /dev/zero goes
    // and the device stays.
    ~PicturesFolderFind() override { fs::remove_all(home); }

    fs::path find() {
        return PicturesFolder::find([this](const char* name) -> const char* {
            auto it = vars.find(name);
            // Null stands for an unset variable. The pointer leads into the map's own string, so
            // it holds until that entry is changed or erased.
            return it == vars.end() ? nullptr : it->second.c_str();
        });
    }
    void userDirs(const fs::path& configDir, const std::string& line) {
        fs::create_directories(configDir);
        // The unnamed stream closes at the end of this statement, so the line is on disk before a
        // following find() reads it.
        std::ofstream(configDir / "user-dirs.dirs") << line << "\n";
    }

    fs::path home;
    std::map<std::string, std::string> vars;
};

// Each step adds a stronger source and leaves the weaker ones in place, so every new result shows
// precedence and not just the absence of a rival.
TEST_F(PicturesFolderFind, TheUserDirsFileFirstThenTheEnvironmentThenPictures) {
    EXPECT_EQ(find(), home / "Pictures");
    vars["XDG_PICTURES_DIR"] = "/srv/shots";
    EXPECT_EQ(find(), fs::path("/srv/shots"));
    userDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Fotos\"");
    EXPECT_EQ(find(), home / "Fotos");
    // Moves the place where user-dirs.dirs is looked for; the one in .config still says Fotos and
    // must no longer count.
    vars["XDG_CONFIG_HOME"] = (home / "elsewhere").string();
    userDirs(home / "elsewhere", "XDG_PICTURES_DIR=\"$HOME/Photos\"");
    EXPECT_EQ(find(), home / "Photos");
}

// Pointing the folder at the home folder switches it off; pictures then go to ~/Pictures.
TEST_F(PicturesFolderFind, ASwitchedOffFolderFallsBackToPictures) {
    userDirs(home / ".config", "XDG_PICTURES_DIR=\"$HOME/\"");
    EXPECT_EQ(find(), home / "Pictures");
}

TEST_F(PicturesFolderFind, NoHomeNoFolder) {
    vars.erase("HOME");
    EXPECT_EQ(find(), fs::path());
}

// A user-dirs.dirs that is a pipe or a device is never read: the default folder, and why.
TEST_F(PicturesFolderFind, AUserDirsFileThatIsNoRegularFileIsPassedOver) {
    for (const std::string kind : {"pipe", "device"}) {
        SCOPED_TRACE(kind);
        const fs::path dirs = home / ".config" / "user-dirs.dirs";
        // Clears the pipe of the first round, since create_symlink fails on a name that exists. In
        // the first round there is nothing to remove, which is no error.
        fs::remove(dirs);
        if (kind == "pipe") {
            // Opening a pipe that has no writer would block, and /dev/zero has no end, so a lookup
            // that read either one would hang here instead of failing.
            ASSERT_EQ(::mkfifo(dirs.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", dirs);
        }
        std::string refused;
        EXPECT_EQ(PicturesFolder::find(
                      [this](const char* name) -> const char* {
                          auto it = vars.find(name);
                          return it == vars.end() ? nullptr : it->second.c_str();
                      },
                      &refused),
                  home / "Pictures");
        EXPECT_NE(refused.find("user-dirs.dirs passed over: it is a " +
                               std::string(kind == "pipe" ? "named pipe" : "device")),
                  std::string::npos)
            << refused;
    }
}

}  // namespace
