#include "platform/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/ColorBytes.h"
#include "platform/sdl/FadedPicture.h"
#include "platform/sdl/MeshRows.h"
#include "platform/sdl/RoundedRectMask.h"
#include "platform/text/CodePoints.h"

namespace platform {

namespace {

// Unused textures live this many frames (two seconds at 60 fps).
constexpr uint64_t KEEP_FRAMES = 120;
// Nothing on a phone-shaped screen needs a bigger raster; it guards against runaway scales.
constexpr int MAX_RASTER = 4096;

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

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, FontCache& fonts, Warn warn, RasterCache* rasters)
    : renderer_(renderer),
      fonts_(fonts),
      warn_(std::move(warn)),
      ahead_(rasters),
      cache_(KEEP_FRAMES),
      rowPainter_(renderer),
      maxTextureSize_(MAX_RASTER) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (info.max_texture_width > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_width);
        if (info.max_texture_height > 0) maxTextureSize_ = std::min(maxTextureSize_, info.max_texture_height);
    }
}

bool DrawListPainter::paint(const DrawList& list, int width, int height, bool toWindow) {
    SDL_Rect screen{0, 0, width, height};
    std::vector<DirtyRegions::Box> boxes = toWindow ? boxesOf(list) : std::vector<DirtyRegions::Box>{};
    bool whole = !toWindow || dirty_.compare(list, boxes, width, height);
    // SDL's software renderer draws into the window's own pixels, which last from frame to frame;
    // another renderer's next frame starts from nothing, so a change draws everything again.
    if (!software_ && !dirty_.regions().empty()) whole = true;
    painted_ = whole ? std::vector<SDL_Rect>{screen} : dirty_.regions();
    std::vector<bool> drawn(list.items.size(), false);
    bakedNew_ = false;
    // The first paint has every sprite to make: all at once.
    if (frame_ == 0) ahead_.make(spritesOf(list));
    for (const SDL_Rect& region : painted_)
        paintRegion(list, region, screen, whole ? nullptr : &boxes, drawn);
    // What was not drawn again is still on screen: its textures are kept as in use.
    drawing_ = false;
    for (size_t i = 0; i < list.items.size(); ++i)
        if (!drawn[i]) drawItem(list.items[i]);
    drawing_ = true;
    // A colour baked in blends a shade apart from its modulation, which what was not drawn
    // again still shows.
    if (bakedNew_ && !whole) {
        painted_ = {screen};
        paintRegion(list, screen, screen, nullptr, drawn);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    ahead_.clear();
    cache_.endFrame();
    tints_.endFrame(++frame_);
    return !painted_.empty();
}

// Everything in the region drawn again from the clear colour up; with boxes, only the items whose
// box meets the region.
void DrawListPainter::paintRegion(const DrawList& list, const SDL_Rect& region, const SDL_Rect& screen,
                                  const std::vector<DirtyRegions::Box>* boxes, std::vector<bool>& drawn) {
    SDL_RenderSetClipRect(renderer_, &region);
    const Color& clear = list.clearColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ColorBytes::of(clear.r), ColorBytes::of(clear.g),
                           ColorBytes::of(clear.b), 255);
    SDL_RenderFillRect(renderer_, &region);
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (boxes && !SDL_HasIntersection(&(*boxes)[i].rect, &region)) continue;
        if (!applyClip(list.items[i], region)) continue;
        drawItem(list.items[i]);
        drawn[i] = true;
    }
    SDL_RenderSetClipRect(renderer_, &region);
    drawBars(list.viewport, list.barColor, screen.w, screen.h);
}

void DrawListPainter::drawItem(const DrawItem& item) {
    if (item.color.a <= 0 && !(item.kind == DrawItem::Kind::Rect && item.outline.a > 0)) return;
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

Vector2 DrawListPainter::measureText(const std::string& text, float fontSize, bool bold) {
    TTF_Font* font = fonts_.get(fontSize, bold);
    if (!font) return {0, 0};
    if (text.empty()) return {0, static_cast<float>(fonts_.ttf().fontHeight(font))};
    // The size of the picture drawText would make, without making a texture of it.
    return sizes_.get(textKey(text, fontSize, bold, 0), [&] {
        SDL_Surface* surface = renderText(text, fontSize, bold, DrawItem::Align::Start);
        if (!surface) return Vector2{};
        Vector2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
        return size;
    });
}

float DrawListPainter::textWidth(const std::string& text, float fontSize, bool bold) {
    TTF_Font* font = fonts_.get(fontSize, bold);
    if (!font || text.empty()) return 0;
    // The width the picture of one line gets, without drawing it.
    return sizes_
        .get("width|" + textKey(text, fontSize, bold, 0),
             [&] {
                 int w = 0, h = 0;
                 if (fonts_.ttf().sizeUtf8(font, text.c_str(), &w, &h) != 0) return Vector2{};
                 return Vector2{static_cast<float>(w), static_cast<float>(h)};
             })
        .x;
}

bool DrawListPainter::canDraw(const std::string& text, bool bold) {
    TTF_Font* font = fonts_.get(DrawListPainter::COVERAGE_SIZE, bold);
    if (!font) return false;
    for (char32_t c : CodePoints::of(text)) {
        if (!CodePoints::invisible(c) && !fonts_.ttf().glyphIsProvided(font, c)) return false;
    }
    return true;
}

std::vector<RasterBatch::Sprite> DrawListPainter::spritesOf(const DrawList& list) const {
    std::vector<RasterBatch::Sprite> sprites;
    for (const DrawItem& item : list.items) {
        int w = clampSize(item.dest.width), h = clampSize(item.dest.height);
        if (item.kind == DrawItem::Kind::Sprite && item.color.a > 0 && w > 0 && h > 0 && !item.file.empty())
            sprites.push_back({item.file, w, h});
    }
    return sprites;
}

void DrawListPainter::drawSprite(const DrawItem& item) {
    int w = clampSize(item.dest.width), h = clampSize(item.dest.height);
    if (w <= 0 || h <= 0 || item.file.empty()) return;
    if (!item.vertices.empty()) {
        drawMesh(item, w, h);
        return;
    }
    Color color = item.color;
    Picture picture =
        fades(item, w, h) ? fadedTexture(item.file, w, h, color) : spriteTexture(item.file, w, h, &color);
    if (picture) blit(picture, {item.dest.x, item.dest.y, item.dest.width, item.dest.height}, item, color);
}

// On a software renderer, an untinted picture drawn faded is drawn from a copy faded in place
// (FadedPicture), and once faded keeps that copy at full alpha too.
bool DrawListPainter::fades(const DrawItem& item, int width, int height) {
    const Color& c = item.color;
    if (!software_ || ColorBytes::of(c.r) != 255 || ColorBytes::of(c.g) != 255 || ColorBytes::of(c.b) != 255)
        return false;
    return ColorBytes::of(c.a) < 255 || cache_.has(fadedKey(item.file, width, height));
}

std::string DrawListPainter::fadedKey(const std::string& file, int width, int height) {
    return "faded|" + spriteKey(file, width, height);
}

// The colour left to draw it with is white.
Picture DrawListPainter::fadedTexture(const std::string& file, int width, int height, Color& color) {
    Picture picture = cache_.get(fadedKey(file, width, height), [&] {
        Picture made = FadedPicture::make(renderer_, rgba(ahead_.take(file, width, height)));
        if (!made) warn_("cannot draw the sprite " + file + ": " + SDL_GetError());
        return made;
    });
    if (!picture || !drawing_) return picture;
    uint8_t alpha = ColorBytes::of(color.a);
    if (!FadedPicture::fade(picture, alpha)) {
        warn_("cannot fade the sprite " + file + ": " + SDL_GetError());
        return {};
    }
    picture.opaque = picture.opaque && alpha == 255;
    color = Color::white();
    return picture;
}

// On a software renderer, a mesh of level rows is copied row by row (MeshRowPainter); any other
// goes to SDL's triangle filler.
void DrawListPainter::drawMesh(const DrawItem& item, int width, int height) {
    Color color = item.color;
    if (software_ && MeshRows::level(item)) {
        Picture picture = spritePixels(item.file, width, height, &color);
        if (!picture || !drawing_) return;
        // The raster may be larger than asked for, to keep the picture's shape.
        const SDL_Surface& pixels = *picture.pixels;
        if (!rowPainter_.draw(pixels, MeshRows::of(item, pixels.w, pixels.h), bytes(color)))
            warn_("cannot draw the deformed sprite " + item.file + ": " + SDL_GetError());
        return;
    }
    Picture picture = spriteTexture(item.file, width, height, nullptr);
    if (picture && drawing_) drawTriangles(picture.texture, item, bytes(color));
}

SDL_Color DrawListPainter::bytes(const Color& color) {
    return {ColorBytes::of(color.r), ColorBytes::of(color.g), ColorBytes::of(color.b),
            ColorBytes::of(color.a)};
}

void DrawListPainter::drawTriangles(SDL_Texture* texture, const DrawItem& item, SDL_Color tint) {
    // The tint goes on the vertices; the texture itself is drawn untinted.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const DrawItem* mesh = &item;
    DrawItem strips;
    if (software_ && MeshRows::rowsAreLines(item)) {
        strips = rowStrips(item);
        mesh = &strips;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh->vertices.size());
    for (const DrawItem::Vertex& v : mesh->vertices)
        vertices.push_back({{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           mesh->indices.data(), static_cast<int>(mesh->indices.size())) != 0)
        warn_("cannot draw the deformed sprite " + item.file + ": " + SDL_GetError());
}

// The mesh with only the first and last point of each row: a grid whose rows are lines but not
// level (turned, say) is drawn as one strip of two triangles per row, within a twentieth of a
// pixel of its cells. SDL's software renderer blends each triangle through a temporary surface
// of its own.
DrawItem DrawListPainter::rowStrips(const DrawItem& item) {
    DrawItem strips;
    const size_t width = static_cast<size_t>(item.meshColumns) + 1, rows = item.vertices.size() / width;
    for (size_t row = 0; row < rows; ++row) {
        strips.vertices.push_back(item.vertices[row * width]);
        strips.vertices.push_back(item.vertices[row * width + width - 1]);
    }
    for (int row = 0; row + 1 < static_cast<int>(rows); ++row) {
        int topLeft = 2 * row, bottomLeft = topLeft + 2;
        strips.indices.insert(strips.indices.end(),
                              {topLeft, bottomLeft, topLeft + 1, topLeft + 1, bottomLeft, bottomLeft + 1});
    }
    return strips;
}

void DrawListPainter::drawRect(const DrawItem& item) {
    int w = clampSize(item.dest.width), h = clampSize(item.dest.height);
    if (w <= 0 || h <= 0) return;
    SDL_FRect box{item.dest.x, item.dest.y, item.dest.width, item.dest.height};
    float radius = std::clamp(item.cornerRadius, 0.0f, std::min(w, h) / 2.0f);
    bool outlined = item.outline.a > 0 && item.outlineWidth > 0;
    if (radius <= 0 && !outlined) {
        if (fillsPlainly(item)) {
            fill(box, item.color);
            return;
        }
        auto solid = [] { return std::vector<uint8_t>{255}; };
        Color color = item.color;
        blit(maskTexture("solid", 1, 1, solid, color), box, item, color);
        return;
    }
    // Under an outline the fill stops halfway into it, so no fill colour fringes its outer edge.
    float inset = outlined ? item.outlineWidth / 2 : 0;
    std::string size = std::to_string(w) + "x" + std::to_string(h) + "|" + quarter(radius) + "|";
    if (item.color.a > 0) {
        auto fill = [&] { return RoundedRectMask::fill(w, h, radius, inset); };
        Color color = item.color;
        blit(maskTexture("fill|" + size + quarter(inset), w, h, fill, color), box, item, color);
    }
    if (outlined) {
        auto ring = [&] { return RoundedRectMask::ring(w, h, radius, item.outlineWidth); };
        Color color = item.outline;
        blit(maskTexture("ring|" + size + quarter(item.outlineWidth), w, h, ring, color), box, item, color);
    }
}

// The software renderer stretches a one-pixel texture over a box through a temporary surface of
// the box's size, modulated pixel by pixel; it fills a box (blended or not) in one plain pass.
bool DrawListPainter::fillsPlainly(const DrawItem& item) const {
    return software_ && item.rotation == 0 && item.dest.width >= 0 && item.dest.height >= 0;
}

void DrawListPainter::fill(const SDL_FRect& box, const Color& color) {
    if (!drawing_) return;
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ColorBytes::of(color.r), ColorBytes::of(color.g),
                           ColorBytes::of(color.b), ColorBytes::of(color.a));
    SDL_RenderFillRectF(renderer_, &box);
}

void DrawListPainter::drawText(const DrawItem& item) {
    if (item.text.empty()) return;
    Color color = item.color;
    Picture picture = textPicture(item, color);
    Rect box = textBox(item, picture);
    blit(picture, {box.x, box.y, box.width, box.height}, item, color);
}

// Where the text's picture lands: aligned in its box, on whole pixels unless turned (so
// filtering does not blur the glyphs). Empty without a picture.
Rect DrawListPainter::textBox(const DrawItem& item, const Picture& picture) {
    if (!picture) return {};
    auto w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
    float x = item.dest.x + (item.dest.width - w) * share(item.hAlign);
    float y = item.dest.y + (item.dest.height - h) * share(item.vAlign);
    if (item.rotation == 0) {
        x = std::round(x);
        y = std::round(y);
    }
    return {x, y, w, h};
}

Picture DrawListPainter::textPicture(const DrawItem& item, Color& color) {
    return textTexture(item.text, item.fontSize, item.bold, item.hAlign, color);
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
    SDL_SetRenderDrawColor(renderer_, ColorBytes::of(color.r), ColorBytes::of(color.g),
                           ColorBytes::of(color.b), 255);
    for (const SDL_FRect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(renderer_, &bar);
}

SDL_Rect DrawListPainter::pixelsOf(const Rect& r) {
    int left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.x + r.width)) - left,
            static_cast<int>(std::ceil(r.y + r.height)) - top};
}

// The item's own clip within the region being drawn; false when nothing of it shows there.
bool DrawListPainter::applyClip(const DrawItem& item, const SDL_Rect& region) {
    SDL_Rect rect = region;
    if (item.clip) {
        SDL_Rect own = pixelsOf(*item.clip);
        // SDL reads an empty clip rectangle as "no clipping"; an empty clip shows nothing.
        if (!SDL_IntersectRect(&own, &region, &rect)) return false;
    }
    return SDL_RenderSetClipRect(renderer_, &rect) == 0;
}

// Where each item lands on screen, a little wider for rounding and smoothing; empty for one
// that draws nothing.
std::vector<DirtyRegions::Box> DrawListPainter::boxesOf(const DrawList& list) {
    std::vector<DirtyRegions::Box> out;
    out.reserve(list.items.size());
    for (const DrawItem& item : list.items)
        out.push_back({boundsOf(item), splits(item)});
    return out;
}

// Only a picture copied as it is (see copyAsIs) gives the same pixels when drawn in parts.
bool DrawListPainter::splits(const DrawItem& item) const {
    if (item.kind == DrawItem::Kind::Text) return item.rotation == 0 && !item.flipX && !item.flipY;
    // The triangle filler works out each pixel from the mesh's points alone, wherever it is cut.
    if (!item.vertices.empty()) return true;
    bool asIs =
        item.rotation == 0 && !item.flipX && !item.flipY && item.dest.width >= 0 && item.dest.height >= 0;
    bool solid = item.kind == DrawItem::Kind::Rect && item.cornerRadius <= 0 &&
                 !(item.outline.a > 0 && item.outlineWidth > 0);
    // A plain fill gives the same pixels in parts; a stretched texture does not.
    if (solid) return asIs && fillsPlainly(item);
    return asIs && std::fabs(item.dest.width - static_cast<float>(clampSize(item.dest.width))) < 1 &&
           std::fabs(item.dest.height - static_cast<float>(clampSize(item.dest.height))) < 1;
}

SDL_Rect DrawListPainter::boundsOf(const DrawItem& item) {
    constexpr float MARGIN = 2;
    Rect box = item.dest;
    if (item.kind == DrawItem::Kind::Text) {
        Color color = item.color;
        box = item.text.empty() ? Rect{} : textBox(item, textPicture(item, color));
    }
    if (box.width < 0) box = {box.x + box.width, box.y, -box.width, box.height};
    if (box.height < 0) box = {box.x, box.y + box.height, box.width, -box.height};
    if (item.rotation != 0) {
        // Turned about the pivot: within the circle through the box's farthest corner.
        Vector2 pivot{item.dest.x + item.pivot.x * item.dest.width,
                      item.dest.y + item.pivot.y * item.dest.height};
        float r = 0;
        for (float x : {box.x, box.x + box.width})
            for (float y : {box.y, box.y + box.height})
                r = std::max(r, std::hypot(x - pivot.x, y - pivot.y));
        box = {pivot.x - r, pivot.y - r, 2 * r, 2 * r};
    }
    for (const DrawItem::Vertex& v : item.vertices) {
        float left = std::min(box.x, v.position.x), top = std::min(box.y, v.position.y);
        box = {left, top, std::max(box.x + box.width, v.position.x) - left,
               std::max(box.y + box.height, v.position.y) - top};
    }
    SDL_Rect pixels =
        pixelsOf({box.x - MARGIN, box.y - MARGIN, box.width + 2 * MARGIN, box.height + 2 * MARGIN});
    if (item.clip) {
        SDL_Rect clip = pixelsOf(*item.clip), both{};
        return SDL_IntersectRect(&pixels, &clip, &both) ? both : SDL_Rect{};
    }
    return pixels;
}

void DrawListPainter::blit(const Picture& picture, SDL_FRect box, const DrawItem& item, const Color& color) {
    SDL_Texture* texture = picture.texture;
    if (!texture || !drawing_) return;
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
    SDL_SetTextureColorMod(texture, ColorBytes::of(color.r), ColorBytes::of(color.g),
                           ColorBytes::of(color.b));
    SDL_SetTextureAlphaMod(texture, ColorBytes::of(color.a));
    if (software_ && item.rotation == 0 && flip == 0 && copyAsIs(picture, box, color.a >= 1)) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The texture may hold part of the picture: drawn where that part lies, turned about the
    // same point.
    SDL_FRect at = picture.heldIn(box, flip);
    SDL_FPoint turn{pivot.x - (at.x - box.x), pivot.y - (at.y - box.y)};
    // SDL turns clockwise; the list's angles are counter-clockwise.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &at, -item.rotation, &turn,
                      static_cast<SDL_RendererFlip>(flip));
}

// A picture made for the box's size, or rasterised up to two pixels larger to keep its shape, is
// copied pixel for pixel at the nearest whole pixel (the larger one centred on the box), only the
// part that is not fully transparent, and without blending when nothing of it shows through: the
// software renderer scales anything else by a slower path (through a temporary surface of the
// whole picture when the box runs off the screen), and blends what it is told to.
bool DrawListPainter::copyAsIs(const Picture& picture, const SDL_FRect& box, bool solid) {
    const float wider = static_cast<float>(picture.width) - box.w,
                taller = static_cast<float>(picture.height) - box.h;
    if (wider <= -1 || wider >= 2 || taller <= -1 || taller >= 2) return false;
    const SDL_Rect& part = picture.content;
    if (part.w <= 0 || part.h <= 0) return true;
    SDL_SetTextureBlendMode(picture.texture,
                            picture.opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    auto start = [](float at, float larger) {
        return static_cast<int>(std::lround(larger >= 1 ? at - larger / 2 : at));
    };
    SDL_Rect at{start(box.x, wider) + part.x, start(box.y, taller) + part.y, part.w, part.h};
    SDL_Rect source{part.x - picture.held.x, part.y - picture.held.y, part.w, part.h};
    return SDL_RenderCopy(renderer_, picture.texture, &source, &at) == 0;
}

std::string DrawListPainter::spriteKey(const std::string& file, int width, int height) {
    return "svg|" + std::to_string(width) + "x" + std::to_string(height) + "|" + file;
}

Picture DrawListPainter::spriteTexture(const std::string& file, int width, int height, Color* color) {
    std::string key = spriteKey(file, width, height);
    auto raster = [&] { return ahead_.take(file, width, height); };
    auto failed = [&] { warn_("cannot draw the sprite " + file + ": " + SDL_GetError()); };
    return coloured(key, color, raster, failed);
}

// The picture's pixels alone, for the rows of a deformed sprite: they are resampled here, never
// drawn as they are.
Picture DrawListPainter::spritePixels(const std::string& file, int width, int height, Color* color) {
    auto raster = [&] { return ahead_.take(file, width, height); };
    auto failed = [&] { warn_("cannot draw the sprite " + file + ": " + SDL_GetError()); };
    return coloured("pixels|" + spriteKey(file, width, height), color, raster, failed, true);
}

template <class Mask>
Picture DrawListPainter::maskTexture(const std::string& key, int width, int height, Mask mask, Color& color) {
    auto surface = [&]() -> SDL_Surface* {
        std::vector<uint8_t> alpha = mask();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        for (int y = 0; y < height; ++y) {
            auto* pixel = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < width; ++x, pixel += 4) {
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = alpha[static_cast<size_t>(y) * width + x];
            }
        }
        return s;
    };
    return coloured(key, &color, surface, [] {});
}

// On a software renderer, a picture drawn in one colour for a while is drawn from a copy with the
// colour baked in, and the colour left to draw it with becomes white: SDL's software renderer
// modulates a texture pixel by pixel in plain C, several times slower than it draws a plain one.
// The bake multiplies as that modulation does. Without a colour to bake, the plain picture.
template <class Make, class Failed>
Picture DrawListPainter::coloured(const std::string& key, Color* color, Make make, Failed failed,
                                  bool asPixels) {
    if (Picture baked = color ? bakedTexture(key, *color, make, asPixels) : Picture{}) return baked;
    // A mesh (no colour given) maps its points over the whole picture; a picture blitted whole
    // may keep only the part that shows.
    bool blitted = color != nullptr;
    return cache_.get(blitted ? key : "whole|" + key, [&]() -> Picture {
        SDL_Surface* surface = make();
        if (!surface) {
            failed();
            return {};
        }
        return asPixels ? pixelsOf(surface) : fromSurface(surface, blitted);
    });
}

template <class Make>
Picture DrawListPainter::bakedTexture(const std::string& key, Color& color, Make& make, bool asPixels) {
    if (!software_) return {};
    // The alpha stays a modulation: baked in, it would be blended by another path, a shade apart.
    const uint8_t tint[3] = {ColorBytes::of(color.r), ColorBytes::of(color.g), ColorBytes::of(color.b)};
    uint32_t packed = (uint32_t(tint[0]) << 16) | (uint32_t(tint[1]) << 8) | tint[2];
    if (packed == 0xFFFFFF || !tints_.steady(key, packed, frame_)) return {};
    Picture baked = cache_.get("tint|" + std::to_string(packed) + "|" + key, [&]() -> Picture {
        SDL_Surface* surface = rgba(make());
        if (!surface) return {};
        for (int y = 0; y < surface->h; ++y) {
            auto* pixel = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x, pixel += 4)
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uint8_t>(pixel[c] * tint[c] / 255);
        }
        // The picture without the colour is no longer drawn.
        cache_.erase(key);
        bakedNew_ = true;
        return asPixels ? pixelsOf(surface) : fromSurface(surface, true);
    });
    if (baked) color = {1, 1, 1, color.a};
    return baked;
}

std::string DrawListPainter::textKey(const std::string& text, float fontSize, bool bold, int align) {
    return "text|" + std::to_string(std::lround(fontSize)) + "|" + (bold ? "b" : "r") + "|" +
           std::to_string(align) + "|" + text;
}

SDL_Surface* DrawListPainter::renderText(const std::string& text, float fontSize, bool bold,
                                         DrawItem::Align align) {
    TTF_Font* font = fonts_.get(fontSize, bold);
    if (!font) return nullptr;
    fonts_.ttf().setFontWrappedAlign(font, wrappedAlign(align));
    // White, tinted when drawn, so a colour change needs no new raster. Lines come broken
    // already; a wrap length of 0 breaks only at their "\n".
    SDL_Surface* surface = fonts_.ttf().renderUtf8Wrapped(font, text.c_str(), {255, 255, 255, 255}, 0);
    if (!surface) warn_("cannot draw the text \"" + text + "\": " + SDL_GetError());
    return surface;
}

Picture DrawListPainter::textTexture(const std::string& text, float fontSize, bool bold,
                                     DrawItem::Align align, Color& color) {
    // Alignment only changes the picture when there is more than one line.
    bool lines = text.find('\n') != std::string::npos;
    std::string key = textKey(text, fontSize, bold, lines ? wrappedAlign(align) : 0);
    // renderText says itself what failed.
    return coloured(
        key, &color, [&] { return renderText(text, fontSize, bold, align); }, [] {});
}

Picture DrawListPainter::fromSurface(SDL_Surface* made, bool cut) {
    SDL_Surface* surface = rgba(made);
    if (!surface) return {};
    Picture picture = Picture::of(nullptr, *surface);
    if (cut) picture.held = picture.partToHold();
    const SDL_Rect& held = picture.held;
    // The held part in place, sharing the surface's pixels.
    SDL_Surface* part =
        held.w == surface->w && held.h == surface->h
            ? surface
            : SDL_CreateRGBSurfaceWithFormatFrom(
                  static_cast<uint8_t*>(surface->pixels) + held.y * surface->pitch + held.x * 4, held.w,
                  held.h, 32, surface->pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = part ? SDL_CreateTextureFromSurface(renderer_, part) : nullptr;
    if (part && part != surface) SDL_FreeSurface(part);
    SDL_FreeSurface(surface);
    picture.texture = texture;
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return picture;
}

Picture DrawListPainter::pixelsOf(SDL_Surface* made) {
    SDL_Surface* surface = rgba(made);
    if (!surface) return {};
    Picture picture = Picture::of(nullptr, *surface);
    picture.pixels = surface;
    return picture;
}

int DrawListPainter::clampSize(float pixels) const {
    return std::min(static_cast<int>(std::lround(std::abs(pixels))), maxTextureSize_);
}

}  // namespace platform
