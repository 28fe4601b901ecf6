#include "platform/sdl/RendererAnswerFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::RendererAnswerFile;

class RendererAnswerFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // ctest runs each test in its own process at the same time: one folder each.
    const fs::path dir =
        fs::temp_directory_path() / ("marlo-renderer-answer-test-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path file = dir / RendererAnswerFile::FILE_NAME;
};

// An answer is taken back only on the display and devices it was found on; an empty answer (the
// probe could not tell) is an answer too.
TEST_F(RendererAnswerFileTest, AnAnswerComesBackOnlyForTheIdentityItWasWrittenWith) {
    RendererAnswerFile kept(file);
    EXPECT_FALSE(kept.read("DISPLAY=:0;card0,").has_value()) << "nothing kept yet";
    kept.write("DISPLAY=:0;card0,", "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(kept.read("DISPLAY=:0;card0,"), "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_FALSE(kept.read("DISPLAY=:1;card0,").has_value());
    EXPECT_FALSE(kept.read("DISPLAY=:0;card0,card1,").has_value());
    kept.write("DISPLAY=:0;card0,", "");
    EXPECT_EQ(kept.read("DISPLAY=:0;card0,"), "");
}

TEST_F(RendererAnswerFileTest, DamagedFilesAreNoAnswer) {
    const std::string identity = RendererAnswerFile::currentIdentity();
    RendererAnswerFile(file).write(identity, "Mesa Intel(R) UHD Graphics 620");
    std::string whole;
    {
        std::ifstream in(file);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() / 2),
                                       whole + "more\n", std::string("\0\0\0", 3), std::string(10000, 'x')}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_FALSE(RendererAnswerFile(file).read(identity).has_value()) << damaged.size() << " bytes";
    }
    // Neither waited on nor read through.
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(RendererAnswerFile(file).read(identity).has_value());
    fs::remove(file);
    fs::create_symlink(dir / "elsewhere", file);
    std::ofstream(dir / "elsewhere") << whole;
    EXPECT_FALSE(RendererAnswerFile(file).read(identity).has_value());
}

}  // namespace
