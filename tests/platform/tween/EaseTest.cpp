/*
 * Compares the easing curves with values worked out by hand, then checks properties of the curves
 * as a whole: their end points, the clamping of time outside 0 to 1, and how deep the back curve
 * dips.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

struct Case {
    Ease ease;
    float t;
    float expected;
};

// Kept by hand: a curve left out here is skipped by the end point and clamping checks without any
// failure.
constexpr Ease ALL[] = {Ease::Linear,   Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic, Ease::InOutCubic, Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                        Ease::InBack,   Ease::OutBack,    Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
                        Ease::InBounce, Ease::OutBounce};

TEST(EaseTest, KnownValues) {
    // OutQuad at 0.25 is 1 - 0.75² = 0.4375. InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) =
    // -0.0876975. The In and Out forms mirror each other, so at 0.5 their values add up to 1, as
    // with 0.234375 and 0.765625 for bounce.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsTime) {
    for (Ease e : ALL) {
        EXPECT_NEAR(evaluate(e, 0), 0, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(evaluate(e, 1), 1, 1e-6f) << static_cast<int>(e);
        // Exact equality works here because clamped time gives both calls the same input; the end
        // points above need a tolerance for rounding.
        EXPECT_EQ(evaluate(e, -0.5f), evaluate(e, 0)) << static_cast<int>(e);
        EXPECT_EQ(evaluate(e, 1.5f), evaluate(e, 1)) << static_cast<int>(e);
    }
}

// The overshoot 1.70158 is the one that makes the back curve dip exactly 10 % below its start.
TEST(EaseTest, BackInDipsTenPercent) {
    // The minimum lies near t = 0.42, where the curve is flat, so 10,000 steps come well within
    // the tolerance.
    float lowest = 0;
    for (int i = 0; i <= 10000; ++i)
        lowest = std::fmin(lowest, evaluate(Ease::InBack, i / 10000.0f));
    EXPECT_NEAR(lowest, -0.1f, 1e-4f);
}

}  // namespace
