/*
 * Draws small display lists through the offscreen backend and reads the pixels back. Most drawing
 * rules are rows of a table: a RenderCase pairs a DrawList with Probes, and one test shoots each
 * list and compares the colour at every probe within its tolerance. Builder functions make the
 * cases that need more than a plain item, such as an outline, a rotation, a clip or a mesh. Text,
 * scaling, missing sprites and failing screenshots have their own tests, since they need ink
 * extents, two draws in a row, or the warnings and errors.
 */
#include <optional>

#include "DrawItems.h"
#include "OffscreenBackendTest.h"

using platform::Color;
using platform::DrawItem;
using platform::DrawList;
using platform::Rect;
using Pixel = OffscreenPicture::Pixel;

namespace {

const Color BACKGROUND{0.1f, 0.2f, 0.4f};
// BACKGROUND in bytes: 0.1 times 255 is 25.5, rounded to 26, then 0.2 gives 51 and 0.4 gives 102.
// The two must change together, as BG also serves to tell ink from empty space.
const Pixel BG{26, 51, 102, 255};
const Pixel RED{255, 0, 0, 255};
const Pixel WHITE{255, 255, 255, 255};
const Pixel BLACK{0, 0, 0, 255};

DrawList listOf(std::vector<DrawItem> items) {
    DrawList list;
    list.clearColor = BACKGROUND;
    // The viewport fills the whole 540 by 960 screen, so no bars appear unless a case narrows it.
    list.viewport = {0, 0, 540, 960};
    list.items = std::move(items);
    return list;
}

using drawitems::rect;

DrawItem sprite(const std::string& file, Rect dest, Color color = Color::white()) {
    return drawitems::sprite(OffscreenBackendTest::fixture(file), dest, color);
}

DrawItem text(const std::string& value, Rect dest, DrawItem::Align align = DrawItem::Align::Start) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = value;
    item.dest = dest;
    item.fontSize = 40;
    item.hAlign = align;
    // Text is centred vertically in every case; only the horizontal alignment varies.
    item.vAlign = DrawItem::Align::Center;
    return item;
}

struct Probe {
    int x, y;
    Pixel expected;
    // Leaves room for rounding in blending and rasterising; a probe close to an edge may ask for
    // more.
    int tolerance = 3;
};

struct RenderCase {
    const char* name;
    DrawList list;
    std::vector<Probe> probes;
};

RenderCase withOutline() {
    DrawItem item = rect({40, 40, 200, 100}, {1, 0, 0}, 24);
    item.outline = {1, 1, 0};
    item.outlineWidth = 4;
    // The box starts at y 40 and the outline is 4 wide, so y 41 falls in the yellow ring and y 90
    // in the red fill. The corner pixel (41, 41) lies outside the rounded arc and stays
    // background.
    return {"outline rings the fill",
            listOf({item}),
            {{140, 41, {255, 255, 0, 255}, 10}, {140, 90, RED}, {41, 41, BG}}};
}

RenderCase flipped(bool flip) {
    DrawItem item = sprite("left_half.svg", {40, 260, 100, 100});
    item.flipX = flip;
    // The box spans x 40 to 140, so 65 and 115 sit in the middle of its left and right halves. The
    // drawing is white on the left only, and flipping has to swap the two results.
    return {flip ? "flipX mirrors the sprite" : "an unflipped sprite as drawn",
            listOf({item}),
            {{65, 310, flip ? BG : WHITE}, {115, 310, flip ? WHITE : BG}}};
}

// The picture lands where the mesh puts it, not in its box, read the way the mesh reads it.
RenderCase meshed() {
    DrawItem item = sprite("left_half.svg", {40, 700, 100, 100}, {0.2f, 0.6f, 1.0f});
    // The mesh is a square at x 240 to 340, 200 to the right of dest. Each vertex pairs a position
    // with a texture coordinate from 0 to 1, so x 265 reads the white left half at 0.25, x 315
    // reads the empty right half at 0.75, and x 65 in the old box must stay empty.
    item.vertices = {{{240, 700}, {0, 0}}, {{340, 700}, {1, 0}}, {{240, 800}, {0, 1}}, {{340, 800}, {1, 1}}};
    item.indices = {0, 2, 1, 1, 2, 3};
    const Pixel TINTED{51, 153, 255, 255};
    return {"a deformed sprite follows its mesh",
            listOf({item}),
            {{265, 750, TINTED}, {315, 750, BG}, {65, 750, BG}}};
}

RenderCase rotated(float pivotX, std::vector<Probe> probes) {
    DrawItem item = rect({170, 440, 200, 20}, {0, 1, 0});
    item.rotation = 90;
    // The pivot is a fraction of the box. For this bar, 0.5 is the point (270, 450), and a quarter
    // turn makes it span y 350 to 550 there. With 0 the pivot is (170, 450) and the bar rises to y
    // 250, so (170, 300) is green and (170, 470) is not.
    item.pivot = {pivotX, 0.5f};
    return {
        pivotX == 0.5f ? "rotation turns about the centre" : "rotation is counter-clockwise about the pivot",
        listOf({item}), std::move(probes)};
}

RenderCase clipped(Rect clip, std::vector<Probe> probes) {
    DrawItem item = rect({40, 600, 200, 60}, {1, 0, 1});
    item.clip = clip;
    // A clip of zero width is still a clip and hides everything; it must not be taken for no clip
    // at all.
    return {clip.width > 0 ? "the clip hides what lies outside it" : "an empty clip shows nothing",
            listOf({item}), std::move(probes)};
}

RenderCase barred() {
    DrawList list = listOf({rect({0, 0, 540, 960}, Color::white())});
    // The white rect covers the full screen, but only x 20 to 520 and y 0 to 900 may show it. The
    // probes at y 930, x 10 and x 530 fall in the bottom, left and right bars.
    list.viewport = {20, 0, 500, 900};
    return {"bars cover what lies outside the viewport",
            list,
            {{270, 890, WHITE}, {270, 930, BLACK}, {10, 450, BLACK}, {530, 450, BLACK}}};
}

std::vector<RenderCase> renderCases() {
    // In the alpha case below, white at half strength over the background gives the mean of each
    // channel: 26 and 255 make 141, 51 and 255 make 153, 102 and 255 make 179.
    const Pixel MAGENTA{255, 0, 255, 255}, GREEN{0, 255, 0, 255};
    return {
        {"a rounded rect fills its middle and the inside of its corner arc, not the corner",
         listOf({rect({40, 40, 200, 100}, {1, 0, 0}, 24)}),
         {{140, 90, RED}, {48, 48, RED}, {41, 41, BG}}},
        withOutline(),
        {"a sprite takes its tint",
         listOf({sprite("disc.svg", {300, 40, 200, 200}, {0.2f, 0.6f, 1.0f})}),
         {{400, 140, {51, 153, 255, 255}}, {302, 42, BG}}},
        {"alpha blends over what is below",
         listOf({sprite("disc.svg", {300, 260, 100, 100}, {1, 1, 1, 0.5f})}),
         {{350, 310, {141, 153, 179, 255}}}},
        flipped(false),
        flipped(true),
        rotated(0.5f, {{270, 370, GREEN}, {270, 530, GREEN}, {190, 450, BG}}),
        rotated(0.0f, {{170, 300, GREEN}, {170, 470, BG}, {300, 450, BG}}),
        clipped({40, 600, 100, 60}, {{90, 630, MAGENTA}, {190, 630, BG}}),
        clipped({40, 600, 0, 60}, {{90, 630, BG}}),
        barred(),
        meshed(),
    };
}

// The horizontal extent of the pixels unlike the background in a band of rows.
std::pair<int, int> inkSpan(const OffscreenPicture& picture, int y0, int y1) {
    // Starts out inverted, so a band without ink gives the picture width as left and -1 as right,
    // which fails the checks on its callers' side.
    int left = picture.width(), right = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.countUnlike(BG, x, y0, x + 1, y1) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

}  // namespace

TEST_F(OffscreenBackendTest, DrawsEachKindOfItemAsDescribed) {
    for (const RenderCase& c : renderCases()) {
        auto picture = shoot(c.list);
        // A picture of another size would put every probe in the wrong place, so the test stops
        // here.
        ASSERT_EQ(picture->width(), 540);
        ASSERT_EQ(picture->height(), 960);
        for (const Probe& p : c.probes) {
            Pixel got = picture->at(p.x, p.y);
            EXPECT_TRUE(got.near(p.expected, p.tolerance))
                << c.name << ": at (" << p.x << ", " << p.y << ") got " << got.r << "," << got.g << ","
                << got.b << "," << got.a << " expected " << p.expected.r << "," << p.expected.g << ","
                << p.expected.b;
        }
    }
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(OffscreenBackendTest, TextInksItsBoxAlignedAsAsked) {
    DrawList list = listOf({text("マルロ Hello", {40, 100, 460, 60}),
                            text("Hi", {0, 200, 540, 60}, DrawItem::Align::Center),
                            text("Hi", {0, 300, 540, 60}, DrawItem::Align::End)});
    auto picture = shoot(list);

    EXPECT_GT(picture->countUnlike(BG, 40, 100, 500, 160), 500);
    // Rows 100 to 160 hold only the first text, since each text has a band of rows to itself.
    auto [left, right] = inkSpan(*picture, 100, 160);
    EXPECT_NEAR(left, 40, 6);
    EXPECT_LT(right, 400);

    auto [centreLeft, centreRight] = inkSpan(*picture, 200, 260);
    // The middle of the ink is compared with 270, half the width of 540, so the test does not
    // depend on how wide the font draws the word.
    EXPECT_NEAR((centreLeft + centreRight) / 2.0, 270, 4);
    auto [endLeft, endRight] = inkSpan(*picture, 300, 360);
    EXPECT_NEAR(endRight, 539, 10);  // glyphs keep a little side bearing
    EXPECT_GT(endLeft, 400);
}

TEST_F(OffscreenBackendTest, TextTakesItsColour) {
    DrawItem item = text("■■■■", {40, 100, 460, 60});
    item.fontSize = 80;
    item.color = {1, 0.5f, 0};
    auto picture = shoot(listOf({item}));
    // The solid glyphs have full-ink pixels; find the most orange one.
    int best = 1 << 30;
    for (int y = 100; y < 160; ++y)
        for (int x = 40; x < 500; ++x) {
            Pixel p = picture->at(x, y);
            best = std::min(best, std::abs(p.r - 255) + std::abs(p.g - 128) + std::abs(p.b));
        }
    EXPECT_LE(best, 6);
}

TEST_F(OffscreenBackendTest, SpriteDrawnLargerIsRasterisedAgainAndStaysSharp) {
    // Puts a small raster of the same file in place first, so that the second draw has something
    // it could wrongly reuse.
    shoot(listOf({sprite("disc.svg", {70, 280, 20, 20})}));
    auto picture = shoot(listOf({sprite("disc.svg", {70, 280, 400, 400})}));
    // A 20-pixel raster blown up 20 times would smear the edge over many pixels.
    EXPECT_TRUE(picture->at(70 + 5, 480).near(WHITE, 3));
    // The disc spans x 70 to 470 and y 280 to 680. Five pixels inside its left and top edges must
    // be pure white and three pixels outside must be pure background, which leaves a blurred edge
    // no room.
    EXPECT_TRUE(picture->at(70 - 3, 480).near(BG, 3));
    EXPECT_TRUE(picture->at(270, 280 + 5).near(WHITE, 3));
}

TEST_F(OffscreenBackendTest, MissingSpriteDrawsNothingAndWarnsOnce) {
    // The missing sprite comes first, so the white rect also shows that the items after it are
    // still drawn.
    DrawList list = listOf({sprite("no_such.svg", {0, 0, 540, 960}), rect({0, 0, 10, 10}, Color::white())});
    auto first = shoot(list);
    auto second = shoot(list);
    EXPECT_TRUE(second->at(270, 480).near(BG, 2));
    EXPECT_TRUE(second->at(5, 5).near(WHITE, 2));
    // Two frames asked for the same missing file and gave one warning, so a game drawing it every
    // frame does not flood the log.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no_such.svg"), std::string::npos);
}

TEST_F(OffscreenBackendTest, ScreenshotToAnUnwritablePlaceFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(backend->screenshot(listOf({}), scratch("missing/folder/shot.png"), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}
