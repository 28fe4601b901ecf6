/*
 * Checks sharing on the desktop, where a picture is copied into a folder under a dated name and
 * the text goes to a clipboard held in memory. The fixture gives each test a scratch folder with
 * one source picture and a clock standing at a fixed moment, so file names can be predicted
 * exactly. The last test needs none of this and calls the naming function directly.
 */
#include "platform/sdk/DesktopShareSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/sdk/MemoryClipboard.h"
#include "platform/time/DeviceClock.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using platform::DeviceClock;
using platform::sdk::DesktopShareSheet;

// 2026-01-31T23:59:30Z
constexpr int64_t MOMENT = DeviceClock::UNIX_EPOCH_TICKS + 1769903970LL * DeviceClock::TICKS_PER_SECOND;

class DesktopShareSheetTest : public ::testing::Test {
protected:
    DesktopShareSheetTest() {
        std::random_device rd;
        // The random number keeps test runs from sharing a folder, which the destructor deletes
        // with all its contents.
        dir = fs::temp_directory_path() / ("marlo-share-" + std::to_string(rd()));
        fs::create_directories(dir);
        std::ofstream(dir / "shot.png", std::ios::binary) << "picture one";
        clock.setManual(MOMENT);
        // The offset is in minutes. Nine hours turn 23:59:30 on 31 January into 08:59:30 on 1
        // February, so a name made from UTC would show the wrong day and month.
        clock.setFixedOffset(9 * 60);
        // The folder is not created here; sharing a picture has to do that.
        sheet.folder = dir / "Pictures";
    }
    ~DesktopShareSheetTest() override { fs::remove_all(dir); }

    fs::path dir;
    platform::sdk::MemoryClipboard clipboard;
    DeviceClock clock;
    // Declared after the clipboard and the clock because it is built from them.
    DesktopShareSheet sheet{clipboard, clock, "Marlo"};
};

TEST_F(DesktopShareSheetTest, APictureIsCopiedUnderItsLocalDateAndTheTextGoesOnTheClipboard) {
    auto outcome = sheet.share("Meet Momo!", "https://marlo.example/tank", dir / "shot.png");
    EXPECT_EQ(outcome.keptPicture, dir / "Pictures" / "Marlo 2026-02-01 08.59.30.png");
    EXPECT_FALSE(outcome.pictureLost);
    EXPECT_EQ(marlo::test::ChildProcess::read(outcome.keptPicture), "picture one");
    EXPECT_EQ(clipboard.text(), "Meet Momo! https://marlo.example/tank");
}

TEST_F(DesktopShareSheetTest, TwoPicturesInOneSecondKeepBoth) {
    auto first = sheet.share("a", "", dir / "shot.png");
    // The temporary stream closes at the end of this statement, so the new content is on disk
    // before it is shared. The clock stands still, which makes both names collide and brings in
    // the (2).
    std::ofstream(dir / "shot.png", std::ios::binary) << "picture two";
    auto second = sheet.share("b", "", dir / "shot.png");
    EXPECT_EQ(second.keptPicture, dir / "Pictures" / "Marlo 2026-02-01 08.59.30 (2).png");
    EXPECT_EQ(marlo::test::ChildProcess::read(first.keptPicture), "picture one");
    EXPECT_EQ(marlo::test::ChildProcess::read(second.keptPicture), "picture two");
    EXPECT_EQ(clipboard.text(), "b");
}

TEST_F(DesktopShareSheetTest, TextAndLinkAloneKeepNoPicture) {
    // An empty path means no picture was given, which is different from one that was lost.
    auto outcome = sheet.share("Hello", "https://x.example", "");
    EXPECT_TRUE(outcome.keptPicture.empty());
    EXPECT_FALSE(outcome.pictureLost);
    EXPECT_FALSE(fs::exists(dir / "Pictures"));
    EXPECT_EQ(clipboard.text(), "Hello https://x.example");
}

TEST_F(DesktopShareSheetTest, APictureThatCannotBeCopiedIsReportedLost) {
    auto outcome = sheet.share("Hello", "", dir / "missing.png");
    EXPECT_TRUE(outcome.pictureLost);
    EXPECT_TRUE(outcome.keptPicture.empty());
    EXPECT_NE(outcome.problem.find("missing.png"), std::string::npos) << outcome.problem;
    EXPECT_EQ(clipboard.text(), "Hello") << "the text is shared all the same";
}

TEST(DesktopShareSheetNames, DatedNamesSortByTime) {
    int64_t noon =
        DeviceClock::UNIX_EPOCH_TICKS + 1767268800LL * DeviceClock::TICKS_PER_SECOND;  // 2026-01-01 12:00
    // The ticks are printed as given, without a zone shift. Fields run from year to second with
    // leading zeros, so text order is time order.
    EXPECT_EQ(DesktopShareSheet::datedName("Tank", noon), "Tank 2026-01-01 12.00.00.png");
    EXPECT_EQ(DesktopShareSheet::datedName("Tank", noon + 5 * DeviceClock::TICKS_PER_SECOND, 3),
              "Tank 2026-01-01 12.00.05 (3).png");
}

}  // namespace
