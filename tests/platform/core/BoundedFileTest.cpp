/*
 * Checks which files a bounded read accepts and how it words a refusal. The fixture fills a
 * temporary folder with one plain file and several things that are not, and a table runs them
 * through read() and notRegular() with different caps and link rules.
 */
#include "platform/core/BoundedFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using platform::BoundedFile;
using Links = BoundedFile::Links;

class BoundedFileTest : public ::testing::Test {
protected:
    BoundedFileTest() {
        std::random_device rd;
        // The random suffix keeps runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("marlo-bounded-" + std::to_string(rd()));
        fs::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the five bytes are in the
        // file before a test reads it.
        std::ofstream(dir / "plain") << "hello";
        ::mkfifo((dir / "pipe").c_str(), 0600);
        // Reading this device never reaches an end, so it has to be refused by its kind and not by
        // its size.
        fs::create_symlink("/dev/zero", dir / "zero");
        fs::create_symlink(dir / "plain", dir / "link");
        // A link to itself, which can never be resolved.
        fs::create_symlink(dir / "loop", dir / "loop");
        fs::create_directories(dir / "folder");
    }
    // Removes the links themselves, not what they point to.
    ~BoundedFileTest() override { fs::remove_all(dir); }
    fs::path dir;
};

// None of these may block, grow without end or read through a link that is not wanted; each is
// refused with its reason.
TEST_F(BoundedFileTest, OnlyARegularFileWithinTheCapIsRead) {
    // A cap equal to the size still passes: 5 bytes fit a cap of 5 and not one of 4.
    struct Case {
        const char* name;
        Links links;
        std::size_t cap;
        const char* bytes;    // null: refused
        const char* refused;  // the reason's start
        bool notRegular;
    } cases[] = {
        {"plain", Links::Refuse, 5, "hello", "", false},
        {"plain", Links::Refuse, 4, nullptr, "it is larger than 4 bytes", false},
        {"missing", Links::Refuse, 5, nullptr, "", false},
        {"pipe", Links::Follow, 5, nullptr, "it is a named pipe", true},
        {"zero", Links::Follow, 1 << 20, nullptr, "it is a device", true},
        {"zero", Links::Refuse, 1 << 20, nullptr, "it is a symbolic link", true},
        {"link", Links::Follow, 5, "hello", "", false},
        {"link", Links::Refuse, 5, nullptr, "it is a symbolic link", true},
        {"loop", Links::Follow, 5, nullptr, "its links go round in a loop", true},
        {"folder", Links::Follow, 5, nullptr, "it is a folder", true},
    };
    for (const auto& c : cases) {
        BoundedFile::Read read = BoundedFile::read(dir / c.name, c.cap, c.links);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read.bytes.has_value(), c.bytes != nullptr);
        if (c.bytes) {
            EXPECT_EQ(*read.bytes, c.bytes);
        }
        // Matches the start of the reason. An empty start matches any text, so the next check also
        // demands that the reason be empty exactly when the table says so, as for the missing
        // file.
        EXPECT_EQ(read.refused.rfind(c.refused, 0), 0u) << read.refused;
        EXPECT_EQ(read.refused.empty(), std::string(c.refused).empty()) << read.refused;
        // Size does not count here: the plain file over its cap is still a regular one.
        EXPECT_EQ(BoundedFile::notRegular(dir / c.name, c.links).has_value(), c.notRegular);
    }
}

}  // namespace
