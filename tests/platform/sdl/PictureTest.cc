#include "platform/sdl/Picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DrawItems.h"
#include "OffscreenBackendTest.h"
#include "SurfacePainter.h"

namespace {

using platform::Picture;

Picture sized(int width, int height, SDL_Rect content) {
    Picture p;
    p.width = width;
    p.height = height;
    p.content = content;
    p.held = {0, 0, width, height};
    return p;
}

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// A texture keeps the content and a transparent pixel around it (none past the edges), unless
// that saves too little to matter.
TEST(PictureTest, HoldsTheContentWithABorderWhenThatSavesEnough) {
    struct Case {
        const char* what;
        Picture picture;
        SDL_Rect held;
    };
    for (const Case& c : {
             Case{"sand at the bottom", sized(534, 948, {0, 720, 534, 228}), {0, 719, 534, 229}},
             Case{"content inside", sized(400, 300, {100, 50, 40, 30}), {99, 49, 42, 32}},
             Case{"small saving", sized(120, 100, {10, 10, 100, 80}), {0, 0, 120, 100}},
             Case{"nothing shows", sized(400, 300, {}), {0, 0, 400, 300}},
         }) {
        SDL_Rect held = c.picture.partToHold();
        EXPECT_TRUE(same(held, c.held))
            << c.what << ": " << held.x << "," << held.y << " " << held.w << "x" << held.h;
    }
}

// The held part lands where it lies in the whole picture drawn into the box: scaled with the box
// and mirrored with the flips.
TEST(PictureTest, TheHeldPartLandsWhereItLiesInTheWholePicture) {
    Picture p = sized(200, 100, {});
    p.held = {20, 60, 50, 30};
    struct Case {
        SDL_FRect box;
        int flip;
        SDL_FRect at;
    };
    for (const Case& c : {
             Case{{0, 0, 200, 100}, SDL_FLIP_NONE, {20, 60, 50, 30}},
             Case{{10.5f, 5, 400, 50}, SDL_FLIP_NONE, {50.5f, 35, 100, 15}},
             Case{{0, 0, 200, 100}, SDL_FLIP_HORIZONTAL, {130, 60, 50, 30}},
             Case{{0, 0, 200, 100}, SDL_FLIP_VERTICAL, {20, 10, 50, 30}},
             Case{{0, 0, 100, 200}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, {65, 20, 25, 60}},
         }) {
        SDL_FRect at = p.heldIn(c.box, c.flip);
        EXPECT_FLOAT_EQ(at.x, c.at.x) << c.flip;
        EXPECT_FLOAT_EQ(at.y, c.at.y) << c.flip;
        EXPECT_FLOAT_EQ(at.w, c.at.w) << c.flip;
        EXPECT_FLOAT_EQ(at.h, c.at.h) << c.flip;
    }
}

// A mostly transparent sprite, whose texture keeps only its corner, is drawn as the same picture
// kept whole would be: as it is and mirrored each way. The twin has a faint dot in the opposite
// corner, so all of it is kept; only around that dot may the two differ.
TEST_F(OffscreenBackendTest, ASpriteKeptInPartIsDrawnAsItWouldBeKeptWhole) {
    const std::string shape = R"(<path d="M20 100 L60 110 L45 150 Z" fill="#e08040"/>
  <circle cx="38" cy="118" r="9" fill="#305070" fill-opacity="0.6"/>)";
    const std::string head =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="160" viewBox="0 0 200 160">)";
    std::string sparse = scratch("corner.svg"), dotted = scratch("corner_dotted.svg");
    std::ofstream(sparse) << head << shape << "</svg>";
    std::ofstream(dotted)
        << head << shape
        << R"(<rect x="196" y="0" width="4" height="4" fill="#ffffff" fill-opacity="0.02"/></svg>)";
    platform::FontCache fonts(std::nullopt);
    SurfacePainter cut(fonts), kept(fonts);
    for (bool flipX : {false, true}) {
        for (bool flipY : {false, true}) {
            auto paint = [&](SurfacePainter& painter, const std::string& file) {
                platform::DrawList list;
                list.clearColor = {0.1f, 0.3f, 0.5f};
                list.viewport = {0, 0, 200, 160};
                platform::DrawItem item = drawitems::sprite(file, {0, 0, 200, 160});
                item.flipX = flipX;
                item.flipY = flipY;
                list.items.push_back(item);
                painter.paint(list, false);
                return painter.pixels();
            };
            std::vector<uint8_t> a = paint(cut, sparse), b = paint(kept, dotted);
            ASSERT_EQ(a.size(), b.size());
            int differing = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                int pixel = static_cast<int>(i / 4), x = pixel % 200, y = pixel / 200;
                bool nearDot = (flipX ? x < 8 : x >= 192) && (flipY ? y >= 152 : y < 8);
                if (!nearDot && a[i] != b[i]) ++differing;
            }
            EXPECT_EQ(differing, 0) << "flipX " << flipX << " flipY " << flipY;
        }
    }
}

// A 6x4 picture from rows of letters: '.' transparent, 'o' opaque, 'h' half through.
SDL_Surface* drawn(const std::vector<std::string>& rows) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            auto* pixel = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            char c = rows[y][x];
            pixel[0] = pixel[1] = pixel[2] = 200;
            pixel[3] = c == 'o' ? 255 : c == 'h' ? 128 : 0;
        }
    return s;
}

// The box of what is not fully transparent, and whether nothing lets the background through.
TEST(PictureTest, MeasuresTheVisibleBoxAndWhetherItIsOpaque) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        SDL_Rect content;
        bool opaque;
    } cases[] = {
        {"all opaque", {"oooooo", "oooooo", "oooooo", "oooooo"}, {0, 0, 6, 4}, true},
        {"one hole inside", {"oooooo", "oo.ooo", "oooooo", "oooooo"}, {0, 0, 6, 4}, false},
        {"half through", {"oooooo", "oooooo", "ooooho", "oooooo"}, {0, 0, 6, 4}, false},
        {"a box inside", {"......", ".oo...", "..h...", "......"}, {1, 1, 2, 2}, false},
        {"lone corners", {".....h", "......", "......", "h....."}, {0, 0, 6, 4}, false},
        {"one pixel", {"......", "......", "....o.", "......"}, {4, 2, 1, 1}, false},
        {"a gap between rows", {".o....", "......", "......", "...o.."}, {1, 0, 3, 4}, false},
        {"nothing", {"......", "......", "......", "......"}, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = drawn(c.rows);
        platform::Picture p = platform::Picture::of(nullptr, *s);
        SDL_FreeSurface(s);
        EXPECT_EQ(p.width, 6) << c.what;
        EXPECT_EQ(p.height, 4) << c.what;
        EXPECT_EQ(p.content.x, c.content.x) << c.what;
        EXPECT_EQ(p.content.y, c.content.y) << c.what;
        EXPECT_EQ(p.content.w, c.content.w) << c.what;
        EXPECT_EQ(p.content.h, c.content.h) << c.what;
        EXPECT_EQ(p.opaque, c.opaque) << c.what;
    }
}

}  // namespace
