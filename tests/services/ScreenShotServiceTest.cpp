/*
 * Takes full-screen and rectangle pictures on a simulated clock and checks when, and with which
 * path, the caller is told. The test backend writes a picture as the visible text, so the content
 * of a file shows which screen was captured. A test sets the label's text, starts a capture, steps
 * frames or seconds, and then reads the paths collected by the callback. An empty path means that
 * the capture ended without a picture.
 */
#include "services/ScreenShotService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ChildProcess.h"
#include "support/TestContext.h"

namespace {

namespace fs = std::filesystem;
using Brell::ScreenShotService;

// A screen with one text on it, pictures taken by a caller that lives in the scene.
class ScreenShotServiceTest : public ::testing::Test {
protected:
    // The frame at the end puts the scene's first frame behind it, so the frame counts in the
    // tests begin at the capture and not at the setup.
    ScreenShotServiceTest() {
        t.backend().writesPictures = true;
        platform::SceneObject& canvas = t.ctx().scene().create("Canvas");
        canvas.add<platform::Canvas>();
        platform::SceneObject& label = t.ctx().scene().create("Label", &canvas);
        label.add<platform::RectTransform>().stretch();
        text = &label.add<platform::Text>();
        caller = &t.ctx().scene().create("Caller");
        t.frames(1);
    }

    // The callback belongs to the caller object, so destroying that object silences it. Empty
    // paths are recorded too, which lets a test tell a failed capture from one still running.
    ScreenShotService::PathCallback record() {
        return {*caller, [this](const std::string& path) { paths.push_back(path); }};
    }
    // Frames until the callback has been heard (at most `limit` of them).
    int framesUntilHeard(size_t count, int limit = 600) {
        // Gives back the frames stepped. Reaching the limit looks like any other count, so the
        // tests check the paths as well.
        int n = 0;
        while (paths.size() < count && n < limit) {
            t.frames(1);
            ++n;
        }
        return n;
    }
    ScreenShotService& service() { return ScreenShotService::Instance(); }

    marlo::test::TestContext t;
    platform::Text* text = nullptr;
    platform::SceneObject* caller = nullptr;
    std::vector<std::string> paths;
};

TEST_F(ScreenShotServiceTest, TwoPicturesInARowShareAPathAndTheSecondShowsTheSecondScreen) {
    const std::string path = (t.dataDir() / "screenShotNormal.png").string();
    EXPECT_EQ(service()._getNormalScreenShotPath(), path);
    text->text = "first";
    service().Take(record());
    EXPECT_EQ(framesUntilHeard(1), 2) << "drawn at the end of the next frame, found in the one after";
    ASSERT_EQ(paths, std::vector<std::string>{path});
    // The picture of a label reading "first" is that word and a newline.
    EXPECT_EQ(marlo::test::ChildProcess::read(path), "first\n");

    text->text = "second";
    service().Take(record());
    EXPECT_FALSE(fs::exists(path)) << "the old picture goes before the new one lands";
    // The count is a total since the test began: the first path is still in the list, so this
    // waits for one more.
    framesUntilHeard(2);
    EXPECT_EQ(paths, (std::vector<std::string>{path, path}));
    EXPECT_EQ(marlo::test::ChildProcess::read(path), "second\n");
}

// Mended: a capture that never lands no longer leaves its caller waiting for good.
TEST_F(ScreenShotServiceTest, ACaptureThatNeverLandsEndsWithNoPathAfterItsLimit) {
    t.backend().writesPictures = false;
    service().Take(record());
    // Stops 0.1 s before the limit and then steps 0.2 s over it, so the answer is held to a narrow
    // window around the limit.
    t.seconds(service().TAKE_LIMIT_SEC - 0.1);
    EXPECT_TRUE(paths.empty());
    t.seconds(0.2);
    EXPECT_EQ(paths, std::vector<std::string>{""});
    EXPECT_FALSE(fs::exists(service()._getNormalScreenShotPath()));
}

TEST_F(ScreenShotServiceTest, ARectanglePictureIsReportedInTheFrameItIsWritten) {
    const std::string path = (t.dataDir() / "screenShotRect.png").string();
    // A file already lies at this path, so its mere existence would prove nothing; the content
    // check below shows that it was replaced.
    std::ofstream(path) << "old";
    text->text = "inside";
    // Empties the log, so the search below sees only what this capture wrote.
    t.ctx().log().take();
    service().TakeRect({10, 20, 100, 50}, record());
    EXPECT_TRUE(paths.empty()) << "taken at the end of the frame";
    t.frames(1);
    EXPECT_EQ(paths, std::vector<std::string>{path});
    EXPECT_EQ(marlo::test::ChildProcess::read(path), "inside\n");
    auto log = t.ctx().log().take();
    EXPECT_NE(std::find(log.begin(), log.end(), "[INFO] path:" + path), log.end());
}

TEST_F(ScreenShotServiceTest, ARectanglePictureNotFoundWithinHalfASecondHasNoPath) {
    // A folder that does not exist: the bytes go nowhere.
    service().fileNameRect = "missing/screenShotRect.png";
    service().TakeRect({0, 0, 10, 10}, record());
    // Still silent at 0.45 s and answered by 0.55 s, which brackets the half second.
    t.seconds(0.45);
    EXPECT_TRUE(paths.empty());
    t.seconds(0.1);
    EXPECT_EQ(paths, std::vector<std::string>{""});
}

TEST_F(ScreenShotServiceTest, ARectangleTheBackendCannotTakeHasNoPath) {
    t.backend().writesPictures = false;
    t.ctx().log().take();
    service().TakeRect({0, 0, 10, 10}, record());
    // A backend that takes no picture is answered for after one frame, without the half-second
    // wait of the test above.
    t.frames(1);
    EXPECT_EQ(paths, std::vector<std::string>{""});
    auto log = t.ctx().log().take();
    EXPECT_NE(std::find(log.begin(), log.end(), "[INFO] path:"), log.end());
}

// A caller that has gone is not called back.
TEST_F(ScreenShotServiceTest, ACallerThatDiedHearsNothing) {
    service().Take(record());
    t.ctx().scene().destroy(*caller);
    // Two frames are enough for a living caller to hear of its picture, as the first test shows,
    // so silence here is not just a late answer.
    t.frames(2);
    EXPECT_TRUE(paths.empty());
}

}  // namespace
