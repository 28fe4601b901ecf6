#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include <sys/stat.h>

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

// Text from outside (a notice server's address, a name) never makes a second line or reaches a
// terminal as an escape sequence: in the file, the echo and the driver's lines alike.
TEST_F(LogTest, ControlCharactersInAMessageAreWrittenAsEscapes) {
    struct Case {
        std::string message, line;
    } cases[] = {
        {"refused https://x/\n[ERR] forged", "[WARN] refused https://x/\\n[ERR] forged"},
        {"a\r\tb", "[WARN] a\\r\\tb"},
        {std::string("nul\0bell\a", 9), "[WARN] nul\\x00bell\\x07"},
        {"\x1b[31mred\x7f", "[WARN] \\x1b[31mred\\x7f"},
        {"csi \xc2\x9b"
         "2J",
         "[WARN] csi \\u009b2J"},
        {"お知らせ é", "[WARN] お知らせ é"},
    };
    log.openFile(file().string());
    std::string expected;
    for (const Case& c : cases) {
        log.warn(c.message);
        expected += c.line + "\n";
    }
    std::vector<std::string> kept = log.take();
    ASSERT_EQ(kept.size(), std::size(cases));
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], cases[i].line);
    EXPECT_EQ(contents(file()), expected);
}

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

// A pipe put in the log's place would hold the boot for ever, a link would have the game write into
// whatever it leads to: both are passed over with a warning, and the game goes on.
TEST_F(LogTest, ALogThatIsNoRegularFileIsPassedOver) {
    const fs::path elsewhere = dir / "elsewhere.txt";
    std::ofstream(elsewhere) << "mine\n";
    for (const auto& [make, says] : {std::pair<std::function<void()>, std::string>{
                                         [&] { ::mkfifo(file().c_str(), 0600); }, "named pipe"},
                                     {[&] { fs::create_symlink(elsewhere, file()); }, "symbolic link"}}) {
        fs::remove(file());
        make();
        log.take();
        log.openFile(file().string());
        log.warn("on");
        auto lines = log.take();
        ASSERT_EQ(lines.size(), 2u) << says;
        EXPECT_NE(lines[0].find("cannot open log file " + file().string() + ": it is a " + says),
                  std::string::npos)
            << lines[0];
    }
    EXPECT_EQ(contents(elsewhere), "mine\n");
}

TEST_F(LogTest, ABootAppendsBelowTheSize) {
    std::ofstream(file()) << "[INFO] earlier\n";
    log.openFile(file().string());
    log.error("later");
    EXPECT_EQ(contents(file()), "[INFO] earlier\n[ERR] later\n");
    EXPECT_FALSE(fs::exists(older()));
}

}  // namespace
