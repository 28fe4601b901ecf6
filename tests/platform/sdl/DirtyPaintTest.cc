#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "DrawItems.h"
#include "OffscreenBackendTest.h"
#include "platform/sdl/DrawListPainter.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/FontLocator.h"

namespace {

using platform::Color;
using platform::DrawItem;
using platform::DrawList;

// A painter on SDL's software renderer drawing into a surface that keeps its pixels, as a window does.
class SurfacePainter {
public:
    explicit SurfacePainter(platform::FontCache& fonts)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          painter_(renderer_, fonts, [](const std::string&) {}) {}
    ~SurfacePainter() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    bool paint(const DrawList& list, bool toWindow) { return painter_.paint(list, W, H, toWindow); }
    std::vector<uint8_t> pixels() const {
        const auto* bytes = static_cast<const uint8_t*>(surface_->pixels);
        return {bytes, bytes + surface_->pitch * surface_->h};
    }
    static constexpr int W = 200, H = 160;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    platform::DrawListPainter painter_;
};

using drawitems::rect;
using drawitems::sprite;

// Frame after frame, drawing only what changed leaves the same pixels as drawing everything:
// a sprite that swims, turns and is tinted, text that changes, a panel that fades, items that
// come and go, a clipped one, a dim over everything, and frames in which nothing changes.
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
        // A dialog's dim over the whole screen while things under it still move.
        if (frame >= 40) list.items.push_back(rect({0, 0, 200, 160}, {0, 0, 0, 0.45f}, 0));
        skipped += partial.paint(list, true) ? 0 : 1;
        whole.paint(list, false);
        ASSERT_EQ(partial.pixels(), whole.pixels()) << "frame " << frame;
    }
    EXPECT_GT(skipped, 0);  // frames in which nothing changed drew nothing
}

}  // namespace
