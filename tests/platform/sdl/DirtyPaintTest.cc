#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "DrawItems.h"
#include "OffscreenBackendTest.h"
#include "SurfacePainter.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/FontLocator.h"

namespace {

using platform::Color;
using platform::DrawItem;
using platform::DrawList;

using drawitems::rect;
using drawitems::sprite;

// Frame after frame, drawing only what changed leaves the same pixels as drawing everything:
// a sprite that swims, turns and is tinted, text that changes, a panel that fades, items that
// come and go, a clipped one, a swaying mesh, a dim over everything, and frames in which nothing
// changes.
TEST_F(OffscreenBackendTest, DrawingWhatChangedLeavesWhatDrawingEverythingLeaves) {
    std::string file = scratch("fish.svg");
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="24" viewBox="0 0 40 24">
  <ellipse cx="20" cy="12" rx="19" ry="11" fill="#e0607a"/><circle cx="30" cy="9" r="3" fill="#202020"/></svg>)";
    platform::FontCache fonts(platform::FontLocator::find());
    SurfacePainter partial(fonts), whole(fonts);
    int skipped = 0;
    for (int frame = 0; frame < 90; ++frame) {
        DrawList list;
        list.clearColor = {0.1f, 0.3f, 0.5f};
        list.viewport = {0, 0, 200, 150};
        float fade = std::clamp((frame - 30) / 50.0f, 0.0f, 0.4f);  // from frame 30 to 50
        list.items.push_back(rect({10, 100, 120, 40}, {1, 1, 1, 0.9f - fade}, 12));
        float x = frame < 60 ? 20 + frame * 1.5f : 110;  // comes to rest
        DrawItem fish = sprite(file, {x, 40, 40, 24}, {1, 1, 0.8f, 1});
        fish.rotation = frame < 60 ? static_cast<float>(frame % 7) * 5 : 0;
        list.items.push_back(fish);
        DrawItem label;
        label.kind = DrawItem::Kind::Text;
        label.text = "day " + std::to_string(frame / 20);
        label.dest = {20, 105, 100, 30};
        label.fontSize = 18;
        label.color = {0.2f, 0.2f, 0.3f, 1};
        list.items.push_back(label);
        if (frame % 25 < 10) list.items.push_back(rect({150, 20, 30, 30}, {1, 0.8f, 0.2f, 1}, 0));
        DrawItem clipped = sprite(file, {170, 110, 40, 24}, Color::white());
        clipped.clip = platform::Rect{150, 100, 30, 40};
        list.items.push_back(clipped);
        // A plant that sways on every other frame, partly under the panel.
        list.items.push_back(
            drawitems::bent(file, {60, 70, 40, 60}, 8, 12, 6.0f * static_cast<float>(frame / 2 % 5)));
        // A dialog's dim over the whole screen while things under it still move.
        if (frame >= 40) list.items.push_back(rect({0, 0, 200, 160}, {0, 0, 0, 0.45f}, 0));
        skipped += partial.paint(list, true) ? 0 : 1;
        whole.paint(list, false);
        ASSERT_EQ(partial.pixels(), whole.pixels()) << "frame " << frame;
    }
    EXPECT_GT(skipped, 0);  // frames in which nothing changed drew nothing
}

// Something small moving over still deformed sprites redraws only around itself, cutting through
// them: each mesh (bent, squashed, mirrored, as cells, tinted and faded, at fractions of a pixel)
// gives the same pixels in parts as whole.
TEST_F(OffscreenBackendTest, AStillMeshDrawnInPartsLeavesWhatDrawingItWholeLeaves) {
    std::string file = scratch("plant.svg");
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="80" viewBox="0 0 40 80">
  <rect x="4" y="2" width="32" height="76" rx="10" fill="#7ac08a"/><circle cx="20" cy="20" r="6" fill="#2a5030"/></svg>)";
    DrawItem strips = drawitems::bent(file, {20.3f, 30.6f, 40, 80}, 8, 12, 14);
    DrawItem cells = drawitems::bent(file, {70.5f, 20.2f, 40, 80}, 8, 12, 9, false);
    DrawItem faded = drawitems::bent(file, {120.7f, 40.4f, 48, 96}, 8, 12, -11);
    faded.color = {1, 0.7f, 0.8f, 0.6f};
    DrawItem squashed = drawitems::squashed(file, {150.4f, 60.3f, 40, 80}, 0.13f, 0.07f);
    DrawItem mirrored = drawitems::squashed(file, {-10.2f, 70.7f, 40, 80}, -0.09f, 0.04f);
    for (DrawItem::Vertex& v : mirrored.vertices)
        v.uv.x = 1 - v.uv.x;
    mirrored.color = {0.7f, 0.7f, 0.7f, 1};
    platform::FontCache fonts(std::nullopt);
    SurfacePainter partial(fonts), whole(fonts);
    for (int frame = 0; frame < 40; ++frame) {
        DrawList list;
        list.clearColor = {0.1f, 0.3f, 0.5f};
        list.viewport = {0, 0, 200, 150};
        list.items = {strips, cells, faded, squashed, mirrored};
        float x = 10 + static_cast<float>(frame) * 4.3f, y = 25 + static_cast<float>(frame % 9) * 9.1f;
        list.items.push_back(rect({x, y, 9, 7}, {1, 0.9f, 0.3f, 1}));
        partial.paint(list, true);
        whole.paint(list, false);
        ASSERT_EQ(partial.pixels(), whole.pixels()) << "frame " << frame;
    }
}

// A grid mesh of level rows is copied row by row, a grid whose rows are tilted lines as one strip
// per row: either close to the triangles of every cell, whatever the shape of its box, and a grid
// whose rows bend still draws every cell.
TEST_F(OffscreenBackendTest, AGridOfLevelOrStraightRowsIsDrawnCloseToItsCells) {
    std::string file = scratch("plant.svg");
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="80" viewBox="0 0 40 80">
  <rect x="4" y="2" width="32" height="76" rx="10" fill="#7ac08a"/><circle cx="20" cy="20" r="6" fill="#2a5030"/></svg>)";
    platform::FontCache fonts(std::nullopt);
    auto paint = [&](const DrawItem& item) {
        SurfacePainter painter(fonts);
        DrawList list;
        list.clearColor = {0.1f, 0.3f, 0.5f};
        list.viewport = {0, 0, 200, 150};
        list.items.push_back(item);
        painter.paint(list, false);
        return painter.pixels();
    };
    const platform::Rect box{60, 40, 40, 80};
    DrawItem tilted = drawitems::grid(file, box, 8, 12, [&](platform::Vector2 uv) {
        return platform::Vector2{box.x + box.width * uv.x, box.y + box.height * uv.y + 6 * uv.x};
    });
    // Squeezed into a box of another shape, the picture is rasterised larger than the box.
    DrawItem squeezed = drawitems::bent(file, {60, 40, 40, 50}, 8, 12, 9);
    for (const DrawItem& grid : {drawitems::bent(file, box, 8, 12, 14),
                                 drawitems::squashed(file, box, 0.12f, 0.06f), tilted, squeezed}) {
        DrawItem cells = grid;
        cells.meshColumns = 0;  // the same triangles, not known as a grid
        auto rows = paint(grid), every = paint(cells);
        ASSERT_EQ(rows.size(), every.size());
        size_t apart = 0, total = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            int d = std::abs(int(rows[i]) - int(every[i]));
            total += static_cast<size_t>(d);
            apart += d > 48 ? 1 : 0;
        }
        // The tolerance: on average under half a level per channel, and under 0.5 % of the
        // channels more than 48 levels apart (edge pixels that a cell's diagonal gives to the
        // other side).
        EXPECT_LT(static_cast<double>(total) / static_cast<double>(rows.size()), 0.5);
        EXPECT_LT(apart, rows.size() / 200);
        EXPECT_NE(rows, every) << "not drawn as cells";
        EXPECT_NE(rows, paint(drawitems::sprite(file, box))) << "the mesh is deformed";
    }

    DrawItem crooked = drawitems::bent(file, box, 8, 12, 14, false);
    DrawItem crookedCells = crooked;
    crookedCells.meshColumns = 0;
    EXPECT_EQ(paint(crooked), paint(crookedCells));
}

// A colour that moves by less than the renderer's byte draws nothing new; a byte's change does.
TEST_F(OffscreenBackendTest, AColourChangeBelowAByteDrawsNothingNew) {
    platform::FontCache fonts(std::nullopt);
    SurfacePainter painter(fonts);
    auto panel = [](float alpha, Color clear) {
        DrawList list;
        list.clearColor = clear;
        list.viewport = {0, 0, 200, 150};
        list.items.push_back(rect({20, 20, 60, 40}, {1, 1, 1, alpha}, 8));
        return list;
    };
    const Color sea{0.1f, 0.3f, 0.5f};
    EXPECT_TRUE(painter.paint(panel(0.5f, sea), true));
    EXPECT_FALSE(painter.paint(panel(0.5f + 0.4f / 255, sea), true));
    EXPECT_FALSE(painter.paint(panel(0.5f + 0.4f / 255, {0.1f + 0.3f / 255, 0.3f, 0.5f}), true));
    EXPECT_TRUE(painter.paint(panel(0.5f + 1.5f / 255, sea), true));
    EXPECT_TRUE(painter.paint(panel(0.5f + 1.5f / 255, {0.1f + 1.5f / 255, 0.3f, 0.5f}), true));
}

// Light-like pictures: mostly see-through colours over the whole box, and a solid part.
const char* GLOW = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="60" viewBox="0 0 80 60">
  <rect x="0" y="0" width="80" height="60" fill="#fff4c0" fill-opacity="0.3"/>
  <circle cx="40" cy="30" r="18" fill="#ffffff" fill-opacity="0.7"/><rect x="5" y="5" width="10" height="10" fill="#d04060"/></svg>)";

DrawList glowing(const std::vector<DrawItem>& items) {
    DrawList list;
    list.clearColor = {0.1f, 0.3f, 0.5f};
    list.viewport = {0, 0, 200, 150};
    list.items.push_back(rect({0, 0, 200, 150}, {0.2f, 0.5f, 0.4f, 1}));
    list.items.insert(list.items.end(), items.begin(), items.end());
    return list;
}

// A picture drawn faded comes from a copy with the fade in its alpha: within a level of what
// modulating its alpha draws, faded again from its own alpha each time (not from the last fade).
TEST_F(OffscreenBackendTest, AFadedPictureIsDrawnWithinALevelOfItsModulatedAlpha) {
    std::string file = scratch("glow.svg");
    std::ofstream(file) << GLOW;
    platform::FontCache fonts(std::nullopt);
    SurfacePainter painter(fonts), modulating(fonts);
    const platform::Rect box{30.4f, 20.6f, 80, 60};
    auto faded = [&](float alpha) {
        painter.paint(glowing({sprite(file, box, {1, 1, 1, alpha})}), false);
        return painter.pixels();
    };
    std::vector<uint8_t> half = faded(0.55f);
    // A colour a level short of white is modulated, alpha and all.
    modulating.paint(glowing({sprite(file, box, {1, 1, 254.0f / 255, 0.55f})}), false);
    std::vector<uint8_t> reference = modulating.pixels();
    ASSERT_EQ(half.size(), reference.size());
    int most = 0;
    for (size_t i = 0; i < half.size(); ++i)
        most = std::max(most, std::abs(int(half[i]) - int(reference[i])));
    EXPECT_LE(most, 2);
    EXPECT_NE(half, faded(1)) << "the fade shows";
    faded(0.8f);
    EXPECT_EQ(faded(0.55f), half);
}

// Frame after frame, a picture whose fade steps, and one picture drawn at two fades at once, give
// the same pixels drawn in parts as whole.
TEST_F(OffscreenBackendTest, FadingPicturesDrawnInPartsLeaveWhatDrawingThemWholeLeaves) {
    std::string file = scratch("glow.svg");
    std::ofstream(file) << GLOW;
    platform::FontCache fonts(std::nullopt);
    SurfacePainter partial(fonts), whole(fonts);
    for (int frame = 0; frame < 40; ++frame) {
        float breath = 1 - 0.05f * static_cast<float>(frame / 4 % 8);  // steps down and back to 1
        float x = 5 + static_cast<float>(frame) * 4.7f;
        DrawList list = glowing({sprite(file, {20.3f, 10.5f, 80, 60}, {1, 1, 1, breath}),
                                 sprite(file, {90.5f, 70.2f, 80, 60}, {1, 1, 1, 0.5f}),
                                 rect({x, 40, 9, 9}, {1, 0.9f, 0.3f, 1})});
        partial.paint(list, true);
        whole.paint(list, false);
        ASSERT_EQ(partial.pixels(), whole.pixels()) << "frame " << frame;
    }
}

// A picture rasterised a pixel or two larger than its box, to keep its shape, is copied as it is,
// centred on the box: running off the screen and cut by what moves over it, it gives the same
// pixels in parts as whole, and it fills its box.
TEST_F(OffscreenBackendTest, APictureALittleLargerThanItsBoxDrawsTheSameInPartsAndFillsIt) {
    std::string file = scratch("glow.svg");
    std::ofstream(file) << GLOW;
    platform::FontCache fonts(std::nullopt);
    SurfacePainter partial(fonts), whole(fonts);
    const platform::Rect box{-6.3f, 30.2f, 78.6f, 60};  // rasterised at 80 x 60
    for (int frame = 0; frame < 20; ++frame) {
        float x = static_cast<float>(frame) * 4.3f;
        DrawList list = glowing({sprite(file, box), rect({x, 50, 9, 9}, {1, 0.9f, 0.3f, 1})});
        partial.paint(list, true);
        whole.paint(list, false);
        ASSERT_EQ(partial.pixels(), whole.pixels()) << "frame " << frame;
    }
    // The solid square near the picture's top left corner (5 to 15 of 80 across and down) lands
    // where the box puts it: columns -2 to 7, rows 35 to 44 (the far edges smoothed).
    const std::vector<uint8_t> pixels = whole.pixels();
    auto red = [&](int x, int y) { return pixels[static_cast<size_t>((y * SurfacePainter::W + x) * 4)]; };
    EXPECT_EQ(red(0, 40), 0xd0);
    EXPECT_EQ(red(7, 40), 0xd0);
    EXPECT_EQ(red(3, 35), 0xd0);
    EXPECT_EQ(red(3, 43), 0xd0);
    EXPECT_NE(red(9, 40), 0xd0);
    EXPECT_NE(red(3, 34), 0xd0);
    EXPECT_NE(red(3, 45), 0xd0);
}

}  // namespace
