#include <gtest/gtest.h>

#include "platform/sdl/TintBaker.h"

namespace {

using platform::TintBaker;

// A colour is steady once drawn in every frame for STEADY_FRAMES; another colour, or a frame
// without it, starts the count again; each colour of a picture counts on its own.
TEST(TintBaker, ATintIsSteadyAfterLastingUnbroken) {
    TintBaker baker;
    uint64_t frame = 0;
    for (; frame < TintBaker::STEADY_FRAMES; ++frame)
        EXPECT_FALSE(baker.steady("fish", 0x80FF40, frame)) << frame;
    EXPECT_TRUE(baker.steady("fish", 0x80FF40, frame));
    EXPECT_FALSE(baker.steady("fish", 0x80FF41, frame));
    EXPECT_TRUE(baker.steady("fish", 0x80FF40, ++frame));

    frame += 2;  // a frame without it
    EXPECT_FALSE(baker.steady("fish", 0x80FF40, frame));
    EXPECT_FALSE(baker.steady("rock", 0x80FF40, frame));
}

TEST(TintBaker, ForgetsWhatIsNoLongerDrawn) {
    TintBaker baker;
    for (uint64_t frame = 0; frame < 1000; ++frame) {
        baker.steady("fish", static_cast<uint32_t>(frame), frame);
        baker.endFrame(frame);
    }
    EXPECT_LE(baker.tracked(), 250u);
}

}  // namespace
