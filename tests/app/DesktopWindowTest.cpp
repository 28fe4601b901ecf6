/*
 * Tests how the window is placed, kept and restored, with a fake in place of a real desktop. Each
 * launch opens a new fake window on the given displays, while the kept file lives in the test's
 * directory and links one launch to the next. Tests arrange a file or a window state, open the
 * window, and read back what the fake was given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/DesktopWindow.h"
#include "platform/input/Input.h"
#include "support/TestContext.h"

namespace {

using marlo::DesktopWindow;
using platform::Rect;
using platform::Vector2;

// A desktop with the displays it is given; it remembers what the app asked of the window.
class FakeWindow : public platform::Window {
public:
    explicit FakeWindow(std::vector<Rect> areas) : areas_(std::move(areas)) {}

    std::vector<Rect> usableDisplayAreas() const override { return areas_; }
    Rect placement() const override { return placement_; }
    // Switching to fullscreen leaves this rectangle alone, so a test has to place the display's
    // rectangle itself to imitate a fullscreen desktop.
    void place(const Rect& p) override { placement_ = p; }
    void setMinimumSize(Vector2 size) override { minimum = size; }
    bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    void setTitle(const std::string& t) override { title = t; }
    bool setIcon(const std::string& file) override {
        icon = file;
        return true;
    }
    void show() override { shown = true; }

    Vector2 minimum;
    std::string title, icon;
    bool shown = false;

private:
    std::vector<Rect> areas_;
    Rect placement_{0, 0, 540, 960};
    bool fullscreen_ = false;
};

// Usable areas: each screen less a 30-point panel at its top.
const Rect LAPTOP{0, 30, 1366, 738};
const Rect DESKTOP{0, 30, 1920, 1050};

class DesktopWindowTest : public ::testing::Test {
protected:
    // One launch: the window opens on these displays.
    FakeWindow launch(std::vector<Rect> areas) {
        FakeWindow w(std::move(areas));
        // The DesktopWindow lives for this statement alone, so one launch can affect the next just
        // through the files in dir.
        DesktopWindow(w, dir, dir / "icon.svg").open();
        return w;
    }
    marlo::test::TestContext t;
    // Declared after t because members are initialised in declaration order and this one reads t.
    std::filesystem::path dir = t.dataDir();
};

bool inside(const Rect& r, const Rect& area) {
    // Shared edges count as inside: a bottom edge at 768 fits LAPTOP, one at 769 does not.
    return r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
           r.y + r.height <= area.y + area.height;
}

TEST_F(DesktopWindowTest, TheFirstWindowFillsMostOfTheDisplayAt9To16) {
    for (const Rect& area : {LAPTOP, DESKTOP}) {
        SCOPED_TRACE(area.width);
        // Makes both rounds a first launch. A missing file is no error here: remove() just returns
        // false.
        std::filesystem::remove(dir / DesktopWindow::FILE);
        Rect r = launch({area}).placement();
        EXPECT_TRUE(inside(r, area));
        EXPECT_NEAR(r.height, area.height * DesktopWindow::FIRST_SHARE, 1);
        EXPECT_NEAR(r.width, r.height * 9 / 16, 0.5f);
        EXPECT_NEAR(r.x + r.width / 2, area.x + area.width / 2, 1);
        EXPECT_NEAR(r.y + r.height / 2, area.y + area.height / 2, 1);
    }
}

TEST_F(DesktopWindowTest, TheLeastSizeKeepsTheCaptionsReadableButFitsASmallDisplay) {
    EXPECT_EQ(launch({DESKTOP}).minimum, DesktopWindow::MIN_SIZE);
    Rect small{0, 0, 800, 560};
    FakeWindow w = launch({small});
    EXPECT_LE(w.minimum.y, small.height);
    EXPECT_LE(w.minimum.y, w.placement().height)
        << "a least size above the first window pushes it off the display";
    // Both axes have to shrink together to keep 9 to 16: a height of 480 needs a width of 270.
    EXPECT_NEAR(w.minimum.x / w.minimum.y, 9.0f / 16, 0.01f);
}

TEST_F(DesktopWindowTest, WhereThePlayerLeftItIsWhereItOpensNextTime) {
    FakeWindow first({DESKTOP});
    DesktopWindow window(first, dir, dir / "icon.svg");
    window.open();
    Rect moved{100, 200, 450, 800};
    // Stands for the player's move. The later launches use new fakes that begin at 540 by 960, so
    // this rectangle can reach them just through what keep() stored.
    first.place(moved);
    window.keep();
    EXPECT_EQ(launch({DESKTOP}).placement(), moved);
    EXPECT_EQ(launch({DESKTOP}).placement(), moved) << "kept, not used up";
}

// A display unplugged, a size below the least, a damaged file: the first window instead.
TEST_F(DesktopWindowTest, AKeptPlaceThatNoLongerFitsGivesTheFirstWindow) {
    const Rect fresh = launch({LAPTOP}).placement();
    const char* kept[] = {
        R"({"x": 2100, "y": 100, "width": 450, "height": 800, "fullscreen": false})",
        R"({"x": 100, "y": 100, "width": 90, "height": 160, "fullscreen": false})",
        R"({"x": 100, "y": )",
        R"({"x": 1e300, "y": 100, "width": 450, "height": 800, "fullscreen": false})",
        R"({"x": 100, "y": 100, "width": 450, "height": -1e39, "fullscreen": "yes"})",
    };
    // In turn: x at 2100 is past the laptop's right edge at 1366; 90 by 160 is too small; the text
    // is cut off; 1e300 and -1e39 are beyond a float's range of about 3.4e38, and the last case
    // also has a string where a boolean belongs.
    for (const char* text : kept) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the launch.
        std::ofstream(dir / DesktopWindow::FILE) << text;
        EXPECT_EQ(launch({LAPTOP}).placement(), fresh);
    }
}

TEST_F(DesktopWindowTest, F11AndAltEnterToggleFullscreenWhichIsKept) {
    FakeWindow w({DESKTOP});
    DesktopWindow window(w, dir, dir / "icon.svg");
    window.open();
    Rect windowed = w.placement();
    platform::Input input;
    auto press = [&](std::initializer_list<const char*> held, const char* key) {
        for (const char* h : held)
            input.feedKeyDown(h);
        input.feedKeyDown(key);
        // Keys are handled between press and release, so a held Alt is seen together with Enter.
        window.handleKeys(input);
        input.feedKeyUp(key);
        for (const char* h : held)
            input.feedKeyUp(h);
        input.endFrame();
    };
    press({}, "return");
    EXPECT_FALSE(w.fullscreen()) << "Enter alone types";
    press({}, "f11");
    EXPECT_TRUE(w.fullscreen());
    press({"left alt"}, "return");
    EXPECT_FALSE(w.fullscreen());
    press({"right alt"}, "return");
    EXPECT_TRUE(w.fullscreen());
    // Fullscreen, the desktop reports the display's rectangle; the window's own place is kept.
    w.place(DESKTOP);
    window.keep();
    FakeWindow next = launch({DESKTOP});
    EXPECT_TRUE(next.fullscreen());
    EXPECT_EQ(next.placement(), windowed);
}

TEST_F(DesktopWindowTest, ShownWithTheTitleAndTheIcon) {
    FakeWindow w({DESKTOP});
    DesktopWindow window(w, dir, dir / "icon.svg");
    window.open();
    EXPECT_FALSE(w.shown) << "hidden while it is placed";
    // The title has characters outside ASCII and must arrive unchanged.
    EXPECT_TRUE(window.show("マーロ"));
    EXPECT_TRUE(w.shown);
    EXPECT_EQ(w.title, "マーロ");
    EXPECT_EQ(w.icon, (dir / "icon.svg").string());
}

}  // namespace
