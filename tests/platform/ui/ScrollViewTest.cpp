/*
 * Drives a ScrollView with a simulated finger and checks its offset and velocity frame by frame:
 * the stretch past an end, the glide after a flick, the hold and the spring back. The offset is 0
 * at the top and grows as the finger moves up, to at most the content height less the window's 400
 * once at rest. Every pointer call also runs a frame, so the number of moves sets how fast a
 * gesture is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

namespace {

using platform::SceneObject;
using platform::ScrollView;
using platform::Vector2;

// A 400-unit window over a list of the given height; one pixel is one canvas unit.
class ScrollViewTest : public marlo::test::UiFixture {
protected:
    static constexpr Vector2 CENTRE{320, 568};

    // The content spans the window's width and hangs from its top edge by its own top pivot, so a
    // height of 1000 leaves 600 units to scroll, and one below 400 leaves none.
    ScrollView& list(float contentHeight) {
        SceneObject& root = canvas("Canvas");
        SceneObject& view = panel("ScrollView", root, {0, 0}, {400, 400});
        auto& scroll = view.add<ScrollView>();
        SceneObject& content = scene().create("Content", &view);
        content.add<platform::RectTransform>([=](platform::RectTransform& rt) {
            rt.anchorMin = {0, 1};
            rt.anchorMax = {1, 1};
            rt.pivot = {0.5f, 1};
            rt.sizeDelta = {0, contentHeight};
        });
        return scroll;
    }

    // A finger moving up the screen by `pixels` over `frames` frames, still down at the end.
    void pull(float pixels, int frames) {
        down(CENTRE);
        for (int i = 1; i <= frames; ++i)
            move({CENTRE.x, CENTRE.y - pixels * i / frames});
    }
};

TEST_F(ScrollViewTest, APullPastAnEndStretchesLessAndLessAndSpringsBack) {
    struct Case {
        const char* what;
        float contentHeight;
        float pixels;  // positive: up the screen, towards the list's end
        float end;     // the end it is pulled past
        float past;    // how far the finger goes beyond that end
    } cases[] = {
        {"past the bottom", 1000, 900, 600, 300},
        {"past the top", 1000, -300, 0, 300},
        {"a list shorter than its window", 200, 250, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollView& scroll = list(c.contentHeight);
        std::vector<float> stretch;
        down(CENTRE);
        for (int i = 1; i <= 6; ++i) {
            // The first case moves 150 px a step and reaches its end at step 4, so only the last
            // two steps stretch. The finger finishes at y -332, so the drag must go on outside the
            // window.
            move({CENTRE.x, CENTRE.y - c.pixels * i / 6});
            stretch.push_back(std::abs(scroll.offset() - c.end));
        }
        EXPECT_GT(stretch.back(), 0);
        EXPECT_LT(stretch.back(), c.past);
        // Each further step of the finger moves the content less.
        float last = stretch[stretch.size() - 1] - stretch[stretch.size() - 2];
        float before = stretch[stretch.size() - 2] - stretch[stretch.size() - 3];
        EXPECT_LT(last, before);
        up({CENTRE.x, CENTRE.y - c.pixels});
        t.frames(60);
        EXPECT_FLOAT_EQ(scroll.offset(), c.end);
        // Exactly 0: the spring has to finish within these 60 frames, not just come close.
        EXPECT_EQ(scroll.velocity(), 0);
        // The next case builds its own canvas in the same scene. `scroll` must not be used after
        // this.
        scene().destroy(*scene().find("Canvas"));
        t.frames(1);
    }
}

TEST_F(ScrollViewTest, AFlungListGlidesOnSlowsDownAndStops) {
    ScrollView& scroll = list(5000);
    pull(200, 5);
    float atRelease = scroll.offset();
    up({CENTRE.x, CENTRE.y - 200});
    float speedAfterRelease = scroll.velocity();
    EXPECT_GT(speedAfterRelease, 1000) << "a quick flick: 200 units in 5 frames";
    t.frames(30);
    EXPECT_GT(scroll.offset(), atRelease + 200);
    EXPECT_LT(scroll.velocity(), speedAfterRelease);
    t.frames(600);
    EXPECT_EQ(scroll.velocity(), 0);
    // A speed of 0 must also mean that the content no longer creeps.
    float stopped = scroll.offset();
    t.frames(10);
    EXPECT_FLOAT_EQ(scroll.offset(), stopped);
}

TEST_F(ScrollViewTest, AFingerOnAGlidingListHoldsIt) {
    ScrollView& scroll = list(5000);
    pull(200, 5);
    up({CENTRE.x, CENTRE.y - 200});
    t.frames(5);
    down(CENTRE);
    // Read after the frame that down() runs, so the touch has already taken effect.
    float held = scroll.offset();
    t.frames(20);
    EXPECT_FLOAT_EQ(scroll.offset(), held);
    up(CENTRE);
    t.frames(20);
    EXPECT_FLOAT_EQ(scroll.offset(), held) << "let go without moving: it stays";
}

TEST_F(ScrollViewTest, AFlingIntoAnEndSpringsBackToIt) {
    // The end is at 600 - 400 = 200, and the pull of 150 stops short of it, so only the glide can
    // pass it.
    ScrollView& scroll = list(600);
    pull(150, 3);
    up({CENTRE.x, CENTRE.y - 150});
    float furthest = 0;
    for (int i = 0; i < 90; ++i) {
        t.frames(1);
        // The overshoot is brief, so the peak is sampled every frame.
        furthest = std::max(furthest, scroll.offset());
    }
    EXPECT_GT(furthest, 200) << "it glides past the end";
    EXPECT_FLOAT_EQ(scroll.offset(), 200);
}

}  // namespace
