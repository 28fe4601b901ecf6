#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What an earlier write left in the place of its part (or someone put there): a link is not
// written through, a pipe is not waited on; the file itself comes out whole.
TEST(AtomicFileTest, ALeftoverPartIsReplacedNotWrittenThrough) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("marlo-atomic-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path file = dir / "window.json", part = dir / "window.json.part", other = dir / "other.txt";
    std::ofstream(other) << "mine";
    fs::create_symlink(other, part);
    platform::AtomicFile::write(file, "first");
    EXPECT_EQ(contents(file), "first");
    EXPECT_FALSE(fs::is_symlink(file));
    ASSERT_EQ(::mkfifo(part.c_str(), 0600), 0);
    platform::AtomicFile::write(file, "second");
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(contents(other), "mine");
    EXPECT_FALSE(fs::exists(part));
    fs::remove_all(dir);
}

}  // namespace
