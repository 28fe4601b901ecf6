#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/sdl/DirtyRegions.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/MeshRowPainter.h"
#include "platform/sdl/RasterBatch.h"
#include "platform/sdl/TextSizeCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TintBaker.h"

namespace platform {

class RasterCache;

// Draws a draw list with an SDL renderer on its current target: SVG sprites rasterised at
// the size they appear, anti-aliased rounded rectangles, TTF text, clipping and the bars
// outside the viewport. Rasterised textures are cached and freed once out of use.
class DrawListPainter {
public:
    using Warn = std::function<void(const std::string&)>;
    // Any size tells which characters a font has.
    static constexpr float COVERAGE_SIZE = 16;

    // With rasters, sprites rasterised by an earlier start are read back from there.
    DrawListPainter(SDL_Renderer* renderer, FontCache& fonts, Warn warn, RasterCache* rasters = nullptr);

    // Draws the list onto the renderer's target. Into the window of a software renderer, which
    // keeps the last frame's pixels, only what changed is drawn again; into any window, nothing
    // when nothing changed. False when nothing had to be drawn.
    bool paint(const DrawList& list, int width, int height, bool toWindow = false);
    // Where the last paint drew, in screen pixels (the whole screen, or the regions that changed).
    const std::vector<SDL_Rect>& painted() const { return painted_; }
    bool software() const { return software_; }
    // The window lost its pixels: the next paint draws everything.
    void invalidate() { dirty_.invalidate(); }
    Vector2 measureText(const std::string& text, float fontSize, bool bold);
    float textWidth(const std::string& text, float fontSize, bool bold);
    bool canDraw(const std::string& text, bool bold);
    // The renderer lost its textures (a graphics device reset).
    void forgetTextures() {
        cache_.clear();
        rowPainter_.forget();
    }
    size_t cachedTextures() const { return cache_.size(); }

private:
    void paintRegion(const DrawList& list, const SDL_Rect& region, const SDL_Rect& screen,
                     const std::vector<DirtyRegions::Box>* boxes, std::vector<bool>& drawn);
    void drawItem(const DrawItem& item);
    std::vector<RasterBatch::Sprite> spritesOf(const DrawList& list) const;
    void drawSprite(const DrawItem& item);
    bool fades(const DrawItem& item, int width, int height);
    static std::string fadedKey(const std::string& file, int width, int height);
    Picture fadedTexture(const std::string& file, int width, int height, Color& color);
    void drawMesh(const DrawItem& item, int width, int height);
    void drawTriangles(SDL_Texture* texture, const DrawItem& item, SDL_Color tint);
    static SDL_Color bytes(const Color& color);
    static DrawItem rowStrips(const DrawItem& item);
    void drawRect(const DrawItem& item);
    bool fillsPlainly(const DrawItem& item) const;
    void fill(const SDL_FRect& box, const Color& color);
    void drawText(const DrawItem& item);
    Rect textBox(const DrawItem& item, const Picture& picture);
    Picture textPicture(const DrawItem& item, Color& color);
    std::vector<DirtyRegions::Box> boxesOf(const DrawList& list);
    SDL_Rect boundsOf(const DrawItem& item);
    bool splits(const DrawItem& item) const;
    static SDL_Rect pixelsOf(const Rect& r);
    void drawBars(const Rect& viewport, const Color& color, int width, int height);
    bool applyClip(const DrawItem& item, const SDL_Rect& region);
    void blit(const Picture& picture, SDL_FRect box, const DrawItem& item, const Color& color);
    bool copyAsIs(const Picture& picture, const SDL_FRect& box, bool solid);

    // The textures of each kind; a colour given may be baked in (and then turns white).
    Picture spriteTexture(const std::string& file, int width, int height, Color* color);
    Picture spritePixels(const std::string& file, int width, int height, Color* color);
    static std::string spriteKey(const std::string& file, int width, int height);
    template <class Make, class Failed>
    Picture coloured(const std::string& key, Color* color, Make make, Failed failed, bool asPixels = false);
    template <class Make>
    Picture bakedTexture(const std::string& key, Color& color, Make& make, bool asPixels);
    template <class Mask>
    Picture maskTexture(const std::string& key, int width, int height, Mask mask, Color& color);
    Picture textTexture(const std::string& text, float fontSize, bool bold, DrawItem::Align align,
                        Color& color);
    SDL_Surface* renderText(const std::string& text, float fontSize, bool bold, DrawItem::Align align);
    static std::string textKey(const std::string& text, float fontSize, bool bold, int align);
    // Takes the surface; the texture in the renderer and what its pixels let it skip. Cut, the
    // texture may keep only the part that is not transparent.
    Picture fromSurface(SDL_Surface* surface, bool cut);
    // Takes the surface and keeps it as the picture's pixels.
    static Picture pixelsOf(SDL_Surface* surface);
    int clampSize(float pixels) const;

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    Warn warn_;
    RasterBatch ahead_;
    TextureCache cache_;
    TextSizeCache sizes_;
    TintBaker tints_;
    MeshRowPainter rowPainter_;
    DirtyRegions dirty_;
    std::vector<SDL_Rect> painted_;
    // Off while only keeping the textures of what stays on screen in use.
    bool drawing_ = true;
    // A picture got its colour baked in during this paint.
    bool bakedNew_ = false;
    uint64_t frame_ = 0;
    bool software_ = false;
    int maxTextureSize_;
};

}  // namespace platform
