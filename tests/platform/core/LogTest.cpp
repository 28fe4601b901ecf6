/*
 * Checks how the log writes to a file: the prefix of each level, appending to what is there, and
 * moving a full file aside to a single older one. Each test gets its own temporary directory,
 * opens the log in it and compares the files' whole contents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("marlo-log-" + std::to_string(rd()));
        fs::create_directories(dir);
        log.setEcho(false);
    }
    ~LogTest() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path file() const { return dir / "marlo.log"; }
    fs::path older() const { return dir / "marlo.log.1"; }
    platform::Log log;
};

// Twenty-byte lines ("[INFO] line NNNNNNNN") in a log rotated at 100 bytes: five lines a file.
TEST_F(LogTest, ALogAtItsSizeMovesAsideKeepingOneOlderFile) {
    log.openFile(file().string(), 100);
    // Padding the number to eight digits keeps every line equally long, so the point of each move
    // can be worked out.
    auto line = [](int i) {
        std::string n = std::to_string(i);
        return "line " + std::string(8 - n.size(), '0') + n;
    };
    for (int i = 0; i < 23; ++i)
        log.info(line(i));
    EXPECT_LT(fs::file_size(file()), 100u);
    EXPECT_EQ(contents(older()), "[INFO] " + line(15) + "\n[INFO] " + line(16) + "\n[INFO] " + line(17) +
                                     "\n[INFO] " + line(18) + "\n[INFO] " + line(19) + "\n");
    EXPECT_EQ(contents(file()),
              "[INFO] " + line(20) + "\n[INFO] " + line(21) + "\n[INFO] " + line(22) + "\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(LogTest, AFileAlreadyAtItsSizeIsMovedAsideWhenOpened) {
    std::ofstream(file()) << std::string(120, 'x') << "\n";
    log.openFile(file().string(), 100);
    log.warn("fresh");
    EXPECT_EQ(contents(file()), "[WARN] fresh\n");
    // 120 characters and a newline, moved whole.
    EXPECT_EQ(fs::file_size(older()), 121u);
}

TEST_F(LogTest, ABootAppendsBelowTheSize) {
    std::ofstream(file()) << "[INFO] earlier\n";
    log.openFile(file().string());
    log.error("later");
    EXPECT_EQ(contents(file()), "[INFO] earlier\n[ERR] later\n");
    EXPECT_FALSE(fs::exists(older()));
}

}  // namespace
