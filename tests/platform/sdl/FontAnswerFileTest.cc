/*
 * Checks that FontAnswerFile gives back the faces written under an identity string, and gives
 * nothing once the identity, a font file or the kept file itself has changed. The fixture makes a
 * fresh folder with two files that serve as fonts, and found() describes them. Each test writes
 * that answer, changes something, and reads again.
 */
#include "platform/sdl/FontAnswerFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::FontAnswerFile;
using platform::FontLocator;

class FontAnswerFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Plain text will do for a font here: the tests expect an answer naming these files to be
        // read back.
        std::ofstream(regular) << "a regular face";
        std::ofstream(bold) << "a bold face";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The two indexes differ, so faces swapped on the way back would show. The damage test also
    // searches the kept text for the 2.
    FontLocator::Found found() const {
        return {"Noto Sans CJK JP", {regular.string(), 2}, FontLocator::Face{bold.string(), 3}};
    }

    // ctest runs each test in its own process at the same time: one folder each.
    const fs::path dir =
        fs::temp_directory_path() / ("marlo-font-answer-test-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // This path and the two below are built from dir, so they must stay declared after it: members
    // are initialised in declaration order.
    const fs::path file = dir / FontAnswerFile::FILE_NAME;
    const fs::path regular = dir / "regular.ttc", bold = dir / "bold.ttc";
};

// The faces come back, with their indexes, for the setup they were found with, with or without
// a bold face; not for another setup.
TEST_F(FontAnswerFileTest, TheFacesComeBackForTheSetupTheyWereFoundWith) {
    FontAnswerFile kept(file);
    EXPECT_FALSE(kept.read("setup A").has_value()) << "nothing kept yet";
    kept.write("setup A", found());
    auto back = kept.read("setup A");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->family, "Noto Sans CJK JP");
    EXPECT_EQ(back->regular.file, regular.string());
    EXPECT_EQ(back->regular.index, 2);
    ASSERT_TRUE(back->bold.has_value());
    EXPECT_EQ(back->bold->file, bold.string());
    EXPECT_EQ(back->bold->index, 3);
    EXPECT_FALSE(kept.read("setup B").has_value());

    // Writing again under the same identity must replace the first answer, leaving no bold face
    // behind from it.
    FontLocator::Found noBold = found();
    noBold.bold.reset();
    kept.write("setup A", noBold);
    back = kept.read("setup A");
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(back->bold.has_value());
}

// A font file replaced, touched or removed since makes the kept faces no answer: fontconfig is
// asked again.
TEST_F(FontAnswerFileTest, AChangedFontFileIsNoAnswer) {
    struct Change {
        const char* what;
        void (*apply)(const fs::path& regular, const fs::path& bold);
    };
    const Change changes[] = {
        {"regular rewritten",
         [](const fs::path& r, const fs::path&) { std::ofstream(r) << "another face, longer"; }},
        {"bold touched",
         [](const fs::path&, const fs::path& b) {
             // The bytes stay the same and only the modification time moves, so the time alone
             // must rule the answer out.
             fs::last_write_time(b, fs::last_write_time(b) + std::chrono::seconds(5));
         }},
        {"bold removed", [](const fs::path&, const fs::path& b) { fs::remove(b); }},
    };
    for (const Change& change : changes) {
        // The previous change altered or removed a font file, so each case starts again from an
        // empty folder and two new files.
        SetUp();
        FontAnswerFile kept(file);
        kept.write("setup", found());
        // A good read first shows that the change, not a failed write, causes the miss below.
        ASSERT_TRUE(kept.read("setup").has_value()) << change.what;
        change.apply(regular, bold);
        EXPECT_FALSE(kept.read("setup").has_value()) << change.what;
    }
}

TEST_F(FontAnswerFileTest, DamagedFilesAndUnkeepableNamesAreNoAnswer) {
    const std::string identity = FontAnswerFile::currentIdentity();
    FontAnswerFile(file).write(identity, found());
    std::string whole;
    {
        std::ifstream in(file);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_TRUE(FontAnswerFile(file).read(identity).has_value());
    std::string noIndex = whole;
    // The regular face's index stands between tabs; swapping it for a letter keeps the length and
    // the field count, so only parsing the number can fail.
    noIndex.replace(noIndex.find("\t2\t"), 3, "\tx\t");
    // In turn: the last byte missing, the second half missing, an index that is no number, an
    // extra line after a whole answer, and long junk.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() / 2),
                                       noIndex, whole + "more\n", std::string(10000, 'x')}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_FALSE(FontAnswerFile(file).read(identity).has_value()) << damaged.size() << " bytes";
    }
    // Removed first, so that a file found below could only come from the write of the tabbed name,
    // which would break the tab-separated fields.
    fs::remove(file);
    FontLocator::Found tabbed = found();
    tabbed.family = "two\tfields";
    FontAnswerFile(file).write(identity, tabbed);
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
