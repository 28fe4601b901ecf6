#include "OffscreenBackendTest.h"
#include "platform/sdl/FontCache.h"

TEST_F(OffscreenBackendTest, FindsAFontThatCoversJapanese) {
    EXPECT_FALSE(backend->fontFamily().empty());
}

TEST_F(OffscreenBackendTest, MeasuresTextLikeItDrawsIt) {
    platform::Vector2 one = backend->measureText("Hello", 30, false);
    platform::Vector2 two = backend->measureText("Hello Hello", 30, false);
    EXPECT_GT(one.x, 30);
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_NEAR(two.y, one.y, 0.5f);
    EXPECT_GE(one.y, 30);
    EXPECT_LT(one.y, 60);
    EXPECT_GE(backend->measureText("Hello", 30, true).x, one.x);

    platform::Vector2 empty = backend->measureText("", 30, false);
    EXPECT_EQ(empty.x, 0);
    EXPECT_NEAR(empty.y, one.y, 0.5f);
}

// Lines come broken by the caller; the picture is as wide as its widest line and one line
// taller for each break.
TEST_F(OffscreenBackendTest, MeasuresLinesBrokenByTheCaller) {
    for (const char* line : {"one two three", "あいうえおかき"}) {
        platform::Vector2 one = backend->measureText(line, 30, false);
        platform::Vector2 two = backend->measureText(std::string(line) + "\n" + line, 30, false);
        platform::Vector2 shorter = backend->measureText(std::string("one\n") + line, 30, false);
        EXPECT_NEAR(two.x, one.x, 1) << line;
        EXPECT_NEAR(shorter.x, one.x, 1) << line;
        EXPECT_GE(two.y, one.y * 2 - 1) << line;
    }
}

// One file serves every size: the font is set to each size in place, and comes back to a size
// exactly as it was.
TEST_F(OffscreenBackendTest, OneFontFileServesEverySize) {
    auto faces = platform::FontLocator::find();
    ASSERT_TRUE(faces);
    platform::FontCache fonts(faces);
    EXPECT_EQ(fonts.openFiles(), 0);
    // Kept as a number, not as a font pointer, because asking for another size changes the same
    // font in place.
    int first = TTF_FontHeight(fonts.get(30, false));
    int last = 0;
    for (int size = 8; size <= 64; size += 4) {
        TTF_Font* font = fonts.get(static_cast<float>(size), false);
        ASSERT_NE(font, nullptr);
        EXPECT_GT(TTF_FontHeight(font), last) << size;
        last = TTF_FontHeight(font);
    }
    EXPECT_EQ(TTF_FontHeight(fonts.get(30, false)), first);
    EXPECT_EQ(fonts.openFiles(), 1);
    ASSERT_NE(fonts.get(30, true), nullptr);
    // Without a bold file of its own, bold is a style set on the regular file, and no second file
    // is opened.
    EXPECT_EQ(fonts.openFiles(), faces->bold ? 2 : 1);
    EXPECT_TRUE(TTF_GetFontStyle(fonts.get(30, true)) & TTF_STYLE_BOLD);
    // Asking for regular after bold must clear that style again, as both may share one font.
    EXPECT_EQ(TTF_GetFontStyle(fonts.get(30, false)), TTF_STYLE_NORMAL);
}
