#include "platform/input/Input.h"

#include <gtest/gtest.h>

using platform::Input;
using platform::Vector2;

// A fast drag can bring the press and its first moves into one frame: what the press hits must
// be what was under the finger when it went down.
TEST(InputTest, APressFrameReportsThePressPlaceAndTheMoveFollowsNextFrame) {
    Input input;
    input.feedPointerDown({100, 300});
    input.feedPointerMove({140, 340});
    input.feedPointerMove({180, 380});
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), Vector2(100, 300));
    input.endFrame();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), Vector2(180, 380));
    input.feedPointerMove({200, 400});
    EXPECT_EQ(input.pointerPosition(), Vector2(200, 400)) << "while held, moves show at once";
}

TEST(InputTest, AReleaseInThePressFrameIsATapWhereItWasReleased) {
    Input input;
    input.feedPointerDown({100, 300});
    input.feedPointerMove({104, 302});
    input.feedPointerUp({105, 303});
    EXPECT_TRUE(input.pointerDown() && input.pointerUp());
    EXPECT_EQ(input.pointerPosition(), Vector2(105, 303));
    input.endFrame();
    EXPECT_EQ(input.pointerPosition(), Vector2(105, 303)) << "no held-back move after the release";
}
