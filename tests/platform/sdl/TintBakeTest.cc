#include <SDL.h>

#include <fstream>
#include <string>
#include <vector>

#include "DrawItems.h"
#include "OffscreenBackendTest.h"
#include "platform/sdl/DrawListPainter.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/TintBaker.h"

namespace {

using platform::Color;
using platform::DrawItem;
using platform::DrawList;

// A painter on SDL's software renderer, drawing into a surface that can be read back.
class SoftwarePainter {
public:
    SoftwarePainter()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 120, 120, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          fonts_(std::nullopt),
          painter_(renderer_, fonts_, [](const std::string&) {}) {}
    ~SoftwarePainter() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    std::vector<uint8_t> paint(const DrawList& list) {
        painter_.paint(list, surface_->w, surface_->h);
        const auto* bytes = static_cast<const uint8_t*>(surface_->pixels);
        return {bytes, bytes + surface_->pitch * surface_->h};
    }
    size_t textures() const { return painter_.cachedTextures(); }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    platform::FontCache fonts_;
    platform::DrawListPainter painter_;
};

// Colours of every kind under the tint: channels apart, half-transparent, and anti-aliased edges.
const char* PICTURE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect x="0" y="0" width="50" height="100" fill="#c83c78"/>
  <rect x="50" y="0" width="50" height="100" fill="#3ca0dc"/>
  <circle cx="50" cy="50" r="33" fill="#fff0a0" fill-opacity="0.6"/>
</svg>)";

DrawList tinted(const std::string& file, Color color) {
    DrawItem item = drawitems::sprite(file, {10, 10, 100, 100}, color);
    DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.4f};
    list.viewport = {0, 0, 120, 120};
    list.items = {item};
    return list;
}

// A sprite drawn in one tint for a while is drawn from a texture with the tint baked in, pixel for
// pixel as colour modulation draws it, and its untinted picture is let go (drawn untinted again,
// it is made anew); a tint that keeps changing is never baked.
TEST_F(OffscreenBackendTest, ALastingTintIsBakedWithTheSamePixels) {
    std::string file = scratch("picture.svg");
    std::ofstream(file) << PICTURE;
    SoftwarePainter painter;
    DrawList list = tinted(file, {0.6f, 1, 0.3f, 0.8f});
    std::vector<uint8_t> modulated = painter.paint(list);
    for (uint64_t frame = 0; frame <= platform::TintBaker::STEADY_FRAMES; ++frame)
        EXPECT_EQ(painter.paint(list), modulated) << frame;
    painter.paint(tinted(file, Color::white()));
    EXPECT_EQ(painter.textures(), 2u);

    SoftwarePainter animated;
    for (int frame = 0; frame < 60; ++frame)
        animated.paint(tinted(file, {0.2f + frame / 100.0f, 1, 1, 1}));
    animated.paint(tinted(file, Color::white()));
    EXPECT_EQ(animated.textures(), 1u);
}

}  // namespace
