/*
 * Checks how a sprite gets its size: first the parsing of an SVG's root element by itself, then
 * loading by asset path. The loading tests each use their own AssetRun, whose context supplies
 * both the sprites and the log that failures are read from.
 */
#include <gtest/gtest.h>

#include <optional>

#include "fixtures/AssetRun.h"
#include "platform/render/Sprite.h"

using namespace platform;

namespace {

struct SizeCase {
    const char* svg;
    std::optional<Vector2> pixels;
};

TEST(SpriteTest, SvgPixelSizeReadsTheRootElement) {
    // Lengths come out in pixels at 96 to the inch: 75pt is 75 * 96 / 72 = 100 and 1in is 96.
    // Without usable lengths the last two viewBox numbers count. A zero width or an unclosed quote
    // gives no size.
    const SizeCase cases[] = {
        {R"(<svg width="200" height="100" viewBox="0 0 20 10"/>)", Vector2{200, 100}},
        {R"(<svg width='64px' height='32px'>)", Vector2{64, 32}},
        {R"(<svg width="75pt" height="1in">)", Vector2{100, 96}},
        {R"(<svg viewBox="0,0,150,50">)", Vector2{150, 50}},
        {R"(<svg viewBox="-10 -10  40  20" stroke-width="3">)", Vector2{40, 20}},
        // Relative sizes cannot be resolved: the viewBox decides.
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 60">)", Vector2{30, 60}},
        // Attributes of inner elements and look-alike names do not count.
        {R"(<?xml version="1.0"?><svgx width="9" height="9"/><svg stroke-width="5" viewBox="0 0 8 4"><rect width="1" height="1"/></svg>)",
         Vector2{8, 4}},
        {R"(<svg><rect width="10" height="10"/></svg>)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(not a picture)", std::nullopt},
        {R"(<svg width="10" height="10)", std::nullopt},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.svg);
        auto size = Sprite::svgPixelSize(c.svg);
        // Once this holds, a missing size is missing on both sides, so the lines after the
        // continue can read both values.
        ASSERT_EQ(size.has_value(), c.pixels.has_value());
        if (!size) continue;
        EXPECT_NEAR(size->x, c.pixels->x, 1e-3f);
        EXPECT_NEAR(size->y, c.pixels->y, 1e-3f);
    }
}

TEST(SpriteTest, LoadSizesAtOneHundredPixelsPerUnitAndCachesPerRun) {
    marlo::test::AssetRun run;
    const Sprite* wide = Sprite::load(run.ctx(), "Sprite/wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->size(), (Vector2{2, 1}));
    EXPECT_EQ(wide->name(), "wide");
    EXPECT_EQ(wide->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(wide->file().ends_with("Sprite/wide.svg"));
    // A second load in the same run must return the very same object, not an equal one.
    EXPECT_EQ(Sprite::load(run.ctx(), "Sprite/wide"), wide);

    const Sprite* boxed = Sprite::load(run.ctx(), "Sprite/boxed");
    ASSERT_NE(boxed, nullptr);
    EXPECT_NEAR(boxed->size().x, 1.5f, 1e-6f);
    EXPECT_NEAR(boxed->size().y, 0.5f, 1e-6f);
}

TEST(SpriteTest, MissingOrSizelessSvgIsReported) {
    marlo::test::AssetRun run;
    // Empties the log, so the two lines counted below belong to the two failed loads.
    run.ctx().log().take();
    EXPECT_EQ(Sprite::load(run.ctx(), "Sprite/nothing"), nullptr);
    EXPECT_EQ(Sprite::load(run.ctx(), "../fixtures/Sprite/wide"), nullptr);
    auto lines = run.ctx().log().take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Sprite/nothing"), std::string::npos);

    run.write("Sprite/plain.svg", "<svg><circle r='3'/></svg>");
    const Sprite* plain = Sprite::load(run.ctx(), "Sprite/plain");
    ASSERT_NE(plain, nullptr);
    // A picture without any size still loads, as 1 x 1 unit, and leaves one log line.
    EXPECT_EQ(plain->size(), (Vector2{1, 1}));
    EXPECT_EQ(run.ctx().log().take().size(), 1u);
}

}  // namespace
