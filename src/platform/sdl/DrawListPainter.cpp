#include "platform/sdl/DrawListPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/RoundedRectMask.h"

namespace platform {

namespace {

// Unused textures live this many frames (two seconds at 60 fps).
constexpr uint64_t KEEP_FRAMES = 120;
// Nothing on a phone-shaped screen needs a bigger raster; it guards against runaway scales.
constexpr int MAX_RASTER = 4096;

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// How far along the free space an alignment puts the content.
float share(DrawItem::Align align) {
    switch (align) {
        case DrawItem::Align::Center:
            return 0.5f;
        case DrawItem::Align::End:
            return 1.0f;
        default:
            return 0.0f;
    }
}

int wrappedAlign(DrawItem::Align align) {
    switch (align) {
        case DrawItem::Align::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case DrawItem::Align::End:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Sizes and radii in cache keys, to a quarter pixel.
std::string quarter(float v) {
    return std::to_string(std::lround(v * 4));
}

// The surface with its bytes in R, G, B, A order (converted, and the original freed, if need be).
SDL_Surface* rgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// The SVG at a size covering width x height: SDL_image keeps the aspect ratio, so scale by
// the width first and by the height if that falls short.
SDL_Surface* rasteriseSvg(const std::string& file, int width, int height) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
    if (surface && surface->h + 1 < height) {
        SDL_FreeSurface(surface);
        SDL_RWseek(source, 0, RW_SEEK_SET);
        surface = IMG_LoadSizedSVG_RW(source, 0, height);
    }
    SDL_RWclose(source);
    return surface;
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, FontCache& fonts, Warn warn)
    : renderer_(renderer),
      fonts_(fonts),
      warn_(std::move(warn)),
      cache_(KEEP_FRAMES),
      maxTextureSize_(MAX_RASTER) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (info.max_texture_width > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_width);
        if (info.max_texture_height > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_height);
    }
}

void DrawListPainter::paint(const DrawList& list, int width, int height) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color& clear = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list.items) {
        if (item.color.a <= 0 && !(item.kind == DrawItem::Kind::Rect && item.outline.a > 0)) continue;
        if (!applyClip(item)) continue;
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
                drawSprite(item);
                break;
            case DrawItem::Kind::Rect:
                drawRect(item);
                break;
            case DrawItem::Kind::Text:
                drawText(item);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawBars(list.viewport, list.barColor, width, height);
    cache_.endFrame();
    tints_.endFrame(++frame_);
}

Vector2 DrawListPainter::measureText(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    TTF_Font* font = fonts_.get(fontSize, bold);
    if (!font) return {0, 0};
    if (text.empty()) return {0, static_cast<float>(TTF_FontHeight(font))};
    int wrap = wrapPixels(wrapWidth);
    // The size of the picture drawText would make, without making a texture of it.
    return sizes_.get(textKey(text, fontSize, bold, wrap, 0), [&] {
        SDL_Surface* surface = renderText(text, fontSize, bold, wrap, DrawItem::Align::Start);
        if (!surface) return Vector2{};
        Vector2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
        return size;
    });
}

void DrawListPainter::drawSprite(const DrawItem& item) {
    int w = clampSize(item.dest.width), h = clampSize(item.dest.height);
    if (w <= 0 || h <= 0 || item.file.empty()) return;
    Color color = item.color;
    SDL_Texture* texture = item.vertices.empty() ? bakedTint(item.file, w, h, color) : nullptr;
    if (!texture) texture = spriteTexture(item.file, w, h);
    if (!texture) return;
    if (item.vertices.empty())
        blit(texture, {item.dest.x, item.dest.y, item.dest.width, item.dest.height}, item, color);
    else
        drawMesh(texture, item);
}

// On a software renderer, a sprite drawn in one tint for a while is drawn from a texture with the
// tint baked in (the colour left to draw it with is then white, with its alpha). The bake
// multiplies as SDL's colour modulation does, so the pixels are the same.
SDL_Texture* DrawListPainter::bakedTint(const std::string& file, int width, int height, Color& color) {
    if (!software_) return nullptr;
    uint8_t r = channel(color.r), g = channel(color.g), b = channel(color.b);
    uint32_t rgb = (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    if (rgb == 0xFFFFFF) return nullptr;
    std::string key = spriteKey(file, width, height);
    if (!tints_.steady(key, rgb, frame_)) return nullptr;
    SDL_Texture* baked = cache_.get("tint|" + std::to_string(rgb) + "|" + key, [&]() -> SDL_Texture* {
        SDL_Surface* surface = rgba(rasteriseSvg(file, width, height));
        if (!surface) return nullptr;
        const uint8_t tint[3] = {r, g, b};
        for (int y = 0; y < surface->h; ++y) {
            auto* pixel = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x, pixel += 4)
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uint8_t>(pixel[c] * tint[c] / 255);
        }
        return fromSurface(surface);
    });
    if (baked) color = {1, 1, 1, color.a};
    return baked;
}

void DrawListPainter::drawMesh(SDL_Texture* texture, const DrawItem& item) {
    // The tint goes on the vertices; the texture itself is drawn untinted.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Color tint{channel(item.color.r), channel(item.color.g), channel(item.color.b),
                   channel(item.color.a)};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(item.vertices.size());
    for (const DrawItem::Vertex& v : item.vertices)
        vertices.push_back({{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           item.indices.data(), static_cast<int>(item.indices.size())) != 0)
        warn_("cannot draw the deformed sprite " + item.file + ": " + SDL_GetError());
}

void DrawListPainter::drawRect(const DrawItem& item) {
    int w = clampSize(item.dest.width), h = clampSize(item.dest.height);
    if (w <= 0 || h <= 0) return;
    SDL_FRect box{item.dest.x, item.dest.y, item.dest.width, item.dest.height};
    float radius = std::clamp(item.cornerRadius, 0.0f, std::min(w, h) / 2.0f);
    bool outlined = item.outline.a > 0 && item.outlineWidth > 0;
    if (radius <= 0 && !outlined) {
        auto solid = [] { return std::vector<uint8_t>{255}; };
        blit(maskTexture("solid", 1, 1, solid), box, item, item.color);
        return;
    }
    // Under an outline the fill stops halfway into it, so no fill colour fringes its outer edge.
    float inset = outlined ? item.outlineWidth / 2 : 0;
    std::string size = std::to_string(w) + "x" + std::to_string(h) + "|" + quarter(radius) + "|";
    if (item.color.a > 0) {
        auto fill = [&] { return RoundedRectMask::fill(w, h, radius, inset); };
        blit(maskTexture("fill|" + size + quarter(inset), w, h, fill), box, item, item.color);
    }
    if (outlined) {
        auto ring = [&] { return RoundedRectMask::ring(w, h, radius, item.outlineWidth); };
        blit(maskTexture("ring|" + size + quarter(item.outlineWidth), w, h, ring), box, item, item.outline);
    }
}

void DrawListPainter::drawText(const DrawItem& item) {
    if (item.text.empty()) return;
    float wrapWidth = item.wrap ? std::max(item.dest.width, 1.0f) : 0;
    SDL_Texture* texture = textTexture(item.text, item.fontSize, item.bold, wrapWidth, item.hAlign);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float x = item.dest.x + (item.dest.width - w) * share(item.hAlign);
    float y = item.dest.y + (item.dest.height - h) * share(item.vAlign);
    // Glyphs land on whole pixels unless turned, so filtering does not blur them.
    if (item.rotation == 0) {
        x = std::round(x);
        y = std::round(y);
    }
    blit(texture, {x, y, static_cast<float>(w), static_cast<float>(h)}, item, item.color);
}

void DrawListPainter::drawBars(const Rect& viewport, const Color& color, int width, int height) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    float right = viewport.x + viewport.width, bottom = viewport.y + viewport.height;
    const SDL_FRect bars[] = {
        {0, 0, static_cast<float>(width), viewport.y},
        {0, bottom, static_cast<float>(width), height - bottom},
        {0, viewport.y, viewport.x, viewport.height},
        {right, viewport.y, width - right, viewport.height},
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), 255);
    for (const SDL_FRect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(renderer_, &bar);
}

bool DrawListPainter::applyClip(const DrawItem& item) {
    if (!item.clip) return SDL_RenderSetClipRect(renderer_, nullptr) == 0;
    const Rect& c = *item.clip;
    int left = static_cast<int>(std::floor(c.x)), top = static_cast<int>(std::floor(c.y));
    SDL_Rect rect{left, top, static_cast<int>(std::ceil(c.x + c.width)) - left,
                  static_cast<int>(std::ceil(c.y + c.height)) - top};
    // SDL reads an empty clip rectangle as "no clipping"; an empty clip shows nothing.
    if (rect.w <= 0 || rect.h <= 0) return false;
    return SDL_RenderSetClipRect(renderer_, &rect) == 0;
}

void DrawListPainter::blit(SDL_Texture* texture, SDL_FRect box, const DrawItem& item, const Color& color) {
    if (!texture) return;
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    // A negative size mirrors the box.
    if (box.w < 0) {
        box.x += box.w;
        box.w = -box.w;
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (box.h < 0) {
        box.y += box.h;
        box.h = -box.h;
        flip ^= SDL_FLIP_VERTICAL;
    }
    SDL_FPoint pivot{item.dest.x + item.pivot.x * item.dest.width - box.x,
                     item.dest.y + item.pivot.y * item.dest.height - box.y};
    SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(texture, channel(color.a));
    // SDL turns clockwise; the list's angles are counter-clockwise.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &box, -item.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

std::string DrawListPainter::spriteKey(const std::string& file, int width, int height) {
    return "svg|" + std::to_string(width) + "x" + std::to_string(height) + "|" + file;
}

SDL_Texture* DrawListPainter::spriteTexture(const std::string& file, int width, int height) {
    return cache_.get(spriteKey(file, width, height), [&]() -> SDL_Texture* {
        SDL_Surface* surface = rasteriseSvg(file, width, height);
        if (!surface) {
            warn_("cannot draw the sprite " + file + ": " + SDL_GetError());
            return nullptr;
        }
        return fromSurface(surface);
    });
}

template <class Mask>
SDL_Texture* DrawListPainter::maskTexture(const std::string& key, int width, int height, Mask mask) {
    return cache_.get(key, [&]() -> SDL_Texture* {
        std::vector<uint8_t> alpha = mask();
        std::vector<uint8_t> pixels(alpha.size() * 4, 255);
        for (size_t i = 0; i < alpha.size(); ++i)
            pixels[i * 4 + 3] = alpha[i];
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    });
}

int DrawListPainter::wrapPixels(float wrapWidth) {
    return wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : 0;
}

std::string DrawListPainter::textKey(const std::string& text, float fontSize, bool bold, int wrap, int align) {
    return "text|" + std::to_string(std::lround(fontSize)) + "|" + (bold ? "b" : "r") + "|" + std::to_string(wrap) +
           "|" + std::to_string(align) + "|" + text;
}

SDL_Surface* DrawListPainter::renderText(const std::string& text, float fontSize, bool bold, int wrap,
                                         DrawItem::Align align) {
    TTF_Font* font = fonts_.get(fontSize, bold);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    // White, tinted when drawn, so a colour change needs no new raster.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrap);
    if (!surface) warn_("cannot draw the text \"" + text + "\": " + TTF_GetError());
    return surface;
}

SDL_Texture* DrawListPainter::textTexture(const std::string& text, float fontSize, bool bold, float wrapWidth,
                                          DrawItem::Align align) {
    int wrap = wrapPixels(wrapWidth);
    // Alignment only changes the picture when there is more than one line.
    bool lines = wrap > 0 || text.find('\n') != std::string::npos;
    std::string key = textKey(text, fontSize, bold, wrap, lines ? wrappedAlign(align) : 0);
    return cache_.get(key, [&]() -> SDL_Texture* {
        SDL_Surface* surface = renderText(text, fontSize, bold, wrap, align);
        return surface ? fromSurface(surface) : nullptr;
    });
}

SDL_Texture* DrawListPainter::fromSurface(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

int DrawListPainter::clampSize(float pixels) const {
    return std::min(static_cast<int>(std::lround(std::abs(pixels))), maxTextureSize_);
}

}  // namespace platform
