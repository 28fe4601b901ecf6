#pragma once
#include <SDL.h>

#include <functional>
#include <string>

#include "platform/backend/DrawList.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/TextSizeCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TintBaker.h"

namespace platform {

// Draws a draw list with an SDL renderer on its current target: SVG sprites rasterised at
// the size they appear, anti-aliased rounded rectangles, TTF text, clipping and the bars
// outside the viewport. Rasterised textures are cached and freed once out of use.
class DrawListPainter {
public:
    using Warn = std::function<void(const std::string&)>;

    DrawListPainter(SDL_Renderer* renderer, FontCache& fonts, Warn warn);

    void paint(const DrawList& list, int width, int height);
    Vector2 measureText(const std::string& text, float fontSize, float wrapWidth, bool bold);
    // The renderer lost its textures (a graphics device reset).
    void forgetTextures() { cache_.clear(); }
    size_t cachedTextures() const { return cache_.size(); }

private:
    void drawSprite(const DrawItem& item);
    void drawMesh(SDL_Texture* texture, const DrawItem& item);
    void drawRect(const DrawItem& item);
    void drawText(const DrawItem& item);
    void drawBars(const Rect& viewport, const Color& color, int width, int height);
    bool applyClip(const DrawItem& item);
    void blit(SDL_Texture* texture, SDL_FRect box, const DrawItem& item, const Color& color);

    SDL_Texture* spriteTexture(const std::string& file, int width, int height);
    SDL_Texture* bakedTint(const std::string& file, int width, int height, Color& color);
    static std::string spriteKey(const std::string& file, int width, int height);
    template <class Mask>
    SDL_Texture* maskTexture(const std::string& key, int width, int height, Mask mask);
    SDL_Texture* textTexture(const std::string& text, float fontSize, bool bold, float wrapWidth,
                             DrawItem::Align align);
    SDL_Surface* renderText(const std::string& text, float fontSize, bool bold, int wrap, DrawItem::Align align);
    static int wrapPixels(float wrapWidth);
    static std::string textKey(const std::string& text, float fontSize, bool bold, int wrap, int align);
    SDL_Texture* fromSurface(SDL_Surface* surface);
    int clampSize(float pixels) const;

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    Warn warn_;
    TextureCache cache_;
    TextSizeCache sizes_;
    TintBaker tints_;
    uint64_t frame_ = 0;
    bool software_ = false;
    int maxTextureSize_;
};

}  // namespace platform
