/*
 * Checks how sprite effects bend a sprite into a mesh, how far and how often that mesh moves, and
 * how it combines with rotation, mirroring and a second effect. The fixture builds a scene with
 * one camera and one sprite. Tests attach effects, advance the clock with t.frames, then rebuild
 * the draw list and read vertex positions from it. Building a list does not advance time, so two
 * builds without a frame between them differ only by what the test changed. Some tests also call
 * deform directly with an explicit time, to compare the drawn mesh with the formula.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindSway.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

// These count cells, not points: a mesh has one more vertex than cells in each direction.
constexpr int COLUMNS = SpriteMesh::COLUMNS;
constexpr int ROWS = SpriteMesh::ROWS;

// A 1 x 2 unit plant at the origin; 96 pixels a unit on the 540 x 960 test screen.
class SpriteEffectTest : public ::testing::Test {
protected:
    SpriteEffectTest() {
        SceneObject& cam = t.ctx().scene().create("Main Camera");
        cam.setTag(Camera::MAIN_TAG);
        cam.add<Camera>();
        plant = &t.ctx().scene().create("plant");
        plant->add<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = &picture; });
    }

    // Builds a fresh draw list at the current time, for scenes with exactly one visible sprite.
    // The count check does not stop the test, so an empty list yields a default item instead of an
    // out-of-range read.
    DrawItem drawn() {
        DrawList list = Renderer::build(t.ctx());
        EXPECT_EQ(list.items.size(), 1u);
        return list.items.empty() ? DrawItem{} : list.items[0];
    }

    // Vertices are stored row by row, row 0 along the sprite's top edge and row ROWS along its
    // bottom. The item must hold a mesh, as nothing checks the range, and the reference is valid
    // only while that item lives.
    const DrawItem::Vertex& at(const DrawItem& item, int column, int row) {
        return item.vertices[row * (COLUMNS + 1) + column];
    }

    // The largest sideways distance the top middle point travels from its rest over a time.
    float topSwing(float seconds) {
        // Samples before each step at 60 frames a second, so the clock ends up advanced by the
        // time measured.
        float widest = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            DrawItem item = drawn();
            float rest = item.dest.x + item.dest.width / 2;
            widest = std::max(widest, std::abs(at(item, COLUMNS / 2, 0).position.x - rest));
            t.frames(1);
        }
        return widest;
    }

    marlo::test::TestContext t;
    Sprite picture{"Sprite/plant", "plant.svg", {1, 2}};
    SceneObject* plant = nullptr;
};

TEST_F(SpriteEffectTest, APlainSpriteIsABoxAndAnEffectMakesItAMesh) {
    EXPECT_TRUE(drawn().vertices.empty());
    plant->add<WindSway>();
    t.frames(10);
    DrawItem item = drawn();
    ASSERT_EQ(item.vertices.size(), static_cast<size_t>((COLUMNS + 1) * (ROWS + 1)));
    // Two triangles of three indices for each cell.
    ASSERT_EQ(item.indices.size(), static_cast<size_t>(COLUMNS * ROWS * 6));
    for (int index : item.indices) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, static_cast<int>(item.vertices.size()));
    }
    // The picture is still rasterised at the sprite's size.
    EXPECT_NEAR(item.dest.width, 96, 0.5f);
    EXPECT_NEAR(item.dest.height, 192, 0.5f);
}

TEST_F(SpriteEffectTest, ADisabledEffectLeavesTheBox) {
    plant->add<JellyWobble>().setEnabled(false);
    t.frames(10);
    EXPECT_TRUE(drawn().vertices.empty());
}

struct SwayCase {
    float amount;
    float speed;
};

class WindSwayTest : public SpriteEffectTest, public ::testing::WithParamInterface<SwayCase> {};

TEST_P(WindSwayTest, TheBottomStaysAndTheTopSwingsByTheAmountOnceAPeriod) {
    const SwayCase param = GetParam();
    const float amount = param.amount, speed = param.speed;
    auto& sway = plant->add<WindSway>([&](WindSway& w) {
        w.amount = amount;
        w.speed = speed;
    });
    // In seconds: speed times CYCLES_PER_SPEED is cycles a second. Watching one whole period
    // guarantees that the peak is passed wherever in its cycle the plant starts.
    float period = 1 / (speed * WindSway::CYCLES_PER_SPEED);
    float swing = topSwing(period);
    // The swing is a share of the sprite's height, 2 units x 96 = 192 pixels. The 5 % tolerance
    // covers a peak that falls between two sampled frames.
    EXPECT_NEAR(swing, amount * WindSway::SWING_PER_AMOUNT * 192,
                0.05f * amount * WindSway::SWING_PER_AMOUNT * 192);

    // The bottom row must be on its rest line at whatever point of the cycle the clock has now
    // reached, with its columns still evenly spaced.
    DrawItem now = drawn();
    for (int column = 0; column <= COLUMNS; ++column) {
        float restX = now.dest.x + now.dest.width * column / COLUMNS;
        EXPECT_NEAR(at(now, column, ROWS).position.x, restX, 1e-3f);
        EXPECT_NEAR(at(now, column, ROWS).position.y, now.dest.y + now.dest.height, 1e-3f);
    }
    // One period later the plant is where it was.
    Vector2 top{0, 96}, size{96, 192};
    EXPECT_NEAR(sway.deform(top, size, 1.0).x, sway.deform(top, size, 1.0 + period).x, 1e-3f);
    // A quarter period apart the positions must differ, or a plant that never moves would pass the
    // check above.
    EXPECT_GT(std::abs(sway.deform(top, size, 1.0).x - sway.deform(top, size, 1.0 + period / 4).x), 1);
}

// Test names may not contain a decimal point, so the values are scaled by ten: amount 4 at speed
// 0.1 becomes "amount40speed1".
INSTANTIATE_TEST_SUITE_P(Presets, WindSwayTest,
                         ::testing::Values(SwayCase{2.4f, 0.7f}, SwayCase{4, 0.1f}, SwayCase{4, 0.5f}),
                         [](const auto& info) {
                             return "amount" + std::to_string(static_cast<int>(info.param.amount * 10)) +
                                    "speed" + std::to_string(static_cast<int>(info.param.speed * 10));
                         });

TEST_F(SpriteEffectTest, AJellySquashesOnItsBottomEdge) {
    auto& jelly = plant->add<JellyWobble>([](JellyWobble& j) {
        j.amount = 2;
        j.speed = 0.15f;
    });
    float period = 1 / (jelly.speed * JellyWobble::CYCLES_PER_SPEED);
    float narrowest = 1e9f, widest = 0, lowest = 1e9f, highest = 0;
    for (int frame = 0; frame < period * 60; ++frame) {
        DrawItem item = drawn();
        float bottom = item.dest.y + item.dest.height;
        float width = at(item, COLUMNS, ROWS).position.x - at(item, 0, ROWS).position.x;
        // Screen y grows downwards, so bottom minus top gives a positive height.
        float height = bottom - at(item, COLUMNS / 2, 0).position.y;
        narrowest = std::min(narrowest, width);
        widest = std::max(widest, width);
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
        // Whatever it does, it stands on the same line.
        EXPECT_NEAR(at(item, 0, ROWS).position.y, bottom, 1e-3f);
        t.frames(1);
    }
    // The 2 repeats the amount set above and must change with it. Width and height each have to
    // reach both extremes, a pixel of tolerance allowing for sampling.
    float squash = 2 * JellyWobble::SQUASH_PER_AMOUNT;
    EXPECT_NEAR(widest, 96 * (1 + squash), 1);
    EXPECT_NEAR(narrowest, 96 * (1 - squash), 1);
    EXPECT_NEAR(highest, 192 * (1 + squash), 1);
    EXPECT_NEAR(lowest, 192 * (1 - squash), 1);
}

TEST_F(SpriteEffectTest, AStillEffectDrawsTheTurnedMirroredBox) {
    plant->transform().setRotation(90);
    plant->get<SpriteRenderer>()->flipX = true;
    // With no amount the mesh is still built, so its vertices themselves must carry the turn and
    // the mirroring.
    plant->add<WindSway>().amount = 0;
    DrawItem item = drawn();
    Vector2 centre{item.dest.x + item.dest.width / 2, item.dest.y + item.dest.height / 2};
    // Turned a quarter counter-clockwise, the sprite's top edge faces left on screen.
    const auto& topLeft = at(item, 0, 0);
    // From the centre, with y up, the top left corner is (-48, 96). A quarter turn
    // counter-clockwise takes it to (-96, -48), which on a y-down screen is 96 left and 48 below.
    // Mirroring changes only the uv, not the corner.
    EXPECT_NEAR(topLeft.position.x, centre.x - 96, 1e-3f);
    EXPECT_NEAR(topLeft.position.y, centre.y + 48, 1e-3f);
    const auto& bottomRight = at(item, COLUMNS, ROWS);
    EXPECT_NEAR(bottomRight.position.x, centre.x + 96, 1e-3f);
    EXPECT_NEAR(bottomRight.position.y, centre.y - 48, 1e-3f);
    // Mirrored: the drawn left edge reads the picture's right edge.
    EXPECT_FLOAT_EQ(topLeft.uv.x, 1);
    EXPECT_FLOAT_EQ(topLeft.uv.y, 0);
    EXPECT_FLOAT_EQ(bottomRight.uv.x, 0);
}

TEST_F(SpriteEffectTest, TwoEffectsAddUpAndObjectsStartApart) {
    auto& sway = plant->add<WindSway>();
    t.frames(7);
    float swayOnly = at(drawn(), COLUMNS, 0).position.x;
    plant->add<JellyWobble>();
    // No frame passes between the two draws, so the difference comes from the added jelly alone.
    float both = at(drawn(), COLUMNS, 0).position.x;
    EXPECT_GT(std::abs(both - swayOnly), 0.1f);

    SceneObject& twin = t.ctx().scene().create("twin");
    auto& other = twin.add<WindSway>();
    Vector2 p{0, 96}, size{96, 192};
    // Same point, size and time, so only the objects' own starting points can tell the two apart.
    EXPECT_NE(sway.deform(p, size, 1.0).x, other.deform(p, size, 1.0).x);
    other.phase = 0.5f;
    // Both sways sit on the same object here, leaving the phase set by hand as the difference.
    EXPECT_NE(other.deform(p, size, 1.0).x, twin.add<WindSway>().deform(p, size, 1.0).x);
}

// At 60 frames a second the mesh moves every other frame, every plant on the same frames, and
// each tick shows the plant as it is at the tick's time.
TEST_F(SpriteEffectTest, IdleDeformationsMoveThirtyTimesASecondOnSharedTicks) {
    auto& sway = plant->add<WindSway>([](WindSway& w) { w.speed = 0.7f; });
    SceneObject& other = t.ctx().scene().create("other");
    other.transform().setPosition({3, 0, 0});
    other.add<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = &picture; });
    other.add<JellyWobble>();
    Vector2 top{0, 96}, size{96, 192};
    int moves = 0;
    std::vector<DrawItem> last;
    for (int frame = 0; frame < 60; ++frame) {
        DrawList list = Renderer::build(t.ctx());
        ASSERT_EQ(list.items.size(), 2u);
        if (!last.empty()) {
            bool first = list.items[0].vertices == last[0].vertices,
                 second = list.items[1].vertices == last[1].vertices;
            EXPECT_EQ(first, second) << "frame " << frame;
            // One plant is enough to count, since the line above requires both to move on the same
            // frames.
            moves += first ? 0 : 1;
        }
        // Rounds the time down to a thirtieth: 0.05 s is 1.5 ticks, so the mesh shows tick 1, at
        // 1/30 s. The small addition keeps a time that lands a hair below a tick from falling back
        // to the previous one.
        double tick = std::floor(t.ctx().time().time() * 30 + 1e-6) / 30;
        const DrawItem& item = list.items[0];
        float rest = item.dest.x + item.dest.width / 2;
        EXPECT_NEAR(at(item, COLUMNS / 2, 0).position.x - rest, sway.deform(top, size, tick).x, 0.01f);
        last = list.items;
        t.frames(1);
    }
    // Sixty frames give 59 comparisons, about half of them moves.
    EXPECT_NEAR(moves, 30, 1);
}

}  // namespace

// A slower deformation ticks less often, on ticks of the thirty a second, as long as no point of
// it steps by more than a pixel; a fast one keeps all thirty.
struct RateCase {
    const char* name;
    bool jelly;
    float amount, speed;
    int ticksPerSecond;
};

class IdleRateTest : public SpriteEffectTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(IdleRateTest, SlowDeformationsTickLessOftenWithinAPixelAStep) {
    const RateCase& c = GetParam();
    // Takes the base type so that one setter serves both effects.
    auto set = [&](SpriteEffect& e) {
        e.amount = c.amount;
        e.speed = c.speed;
    };
    if (c.jelly) {
        plant->add<JellyWobble>(set);
    } else {
        plant->add<WindSway>(set);
    }
    int moves = 0;
    float longestStep = 0;
    DrawItem last = drawn();
    for (int frame = 1; frame <= 120; ++frame) {
        t.frames(1);
        DrawItem item = drawn();
        // Skipping unchanged frames keeps last at the previous tick, so the steps below are
        // measured from tick to tick, not from frame to frame.
        if (item.vertices == last.vertices) continue;
        ++moves;
        EXPECT_EQ(frame % 2, 0) << "a tick of the thirty a second, frame " << frame;
        for (size_t i = 0; i < item.vertices.size(); ++i) {
            Vector2 d = item.vertices[i].position - last.vertices[i].position;
            longestStep = std::max(longestStep, std::hypot(d.x, d.y));
        }
        last = item;
    }
    // 120 frames are two seconds: at 10 ticks a second, 20 moves, give or take one at the ends.
    EXPECT_NEAR(moves, 2 * c.ticksPerSecond, 1);
    // At the full thirty there is no pixel limit to hold, as a fast deformation may step further
    // than that.
    if (c.ticksPerSecond < 30) {
        EXPECT_LE(longestStep, SpriteEffect::MAX_STEP_PIXELS + 1e-3f);
    }
}

// SlowSway and BusyJelly share amount and speed yet expect 10 and 30 ticks, so the rate must
// depend on the kind of effect too.
INSTANTIATE_TEST_SUITE_P(Rates, IdleRateTest,
                         ::testing::Values(RateCase{"FastSway", false, 2.4f, 0.7f, 30},
                                           RateCase{"SlowSway", false, 1.5f, 0.1f, 10},
                                           RateCase{"SlowerJelly", true, 0.5f, 0.1f, 6},
                                           RateCase{"BusyJelly", true, 1.5f, 0.1f, 30}),
                         [](const auto& info) { return std::string(info.param.name); });
