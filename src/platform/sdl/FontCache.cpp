#include "platform/sdl/FontCache.h"

#include <algorithm>
#include <cmath>

namespace platform {

#ifndef __EMSCRIPTEN__
namespace {
// Any size: each text sets its own.
constexpr int AHEAD_SIZE = 16;
}  // namespace
#endif

FontCache::~FontCache() {
    awaitAhead();
    for (File* f : {&regular_, &bold_})
        if (f->font) ttf_->closeFont(f->font);
}

bool FontCache::loadLibrary() {
    if (ttf_) return true;
    ttf_ = TtfLibrary::load();
    if (ttf_) return true;
    // Without it no text can be drawn: said once, then every text is left out.
    faces_.reset();
    if (warn_) warn_("cannot load SDL_ttf, texts are not drawn");
    return false;
}

void FontCache::openAhead() {
#ifndef __EMSCRIPTEN__
    if (!faces_ || ahead_) return;
    // Without the warnings: the log is the main thread's. A library that did not load is
    // reported by the first get(). SDL's own thread: SDL frees its error text only for those.
    ahead_ = SDL_CreateThread(
        [](void* cache) {
            static_cast<FontCache*>(cache)->openFaces(AHEAD_SIZE);
            return 0;
        },
        "fonts", this);
#endif
}

void FontCache::openFaces(int pixelSize) {
    ttf_ = TtfLibrary::load();
    if (!ttf_) return;
    open(regular_, faces_->regular, pixelSize);
    if (faces_->bold) open(bold_, *faces_->bold, pixelSize);
}

void FontCache::awaitAhead() {
    if (ahead_) SDL_WaitThread(ahead_, nullptr);
    ahead_ = nullptr;
}

TTF_Font* FontCache::get(float pixelSize, bool bold) {
    awaitAhead();
    if (!faces_ || !loadLibrary()) return nullptr;
    int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    bool boldFile = bold && faces_->bold;
    File& file = boldFile ? bold_ : regular_;
    TTF_Font* font = open(file, boldFile ? *faces_->bold : faces_->regular, size);
    if (!font) return nullptr;
    // At SDL_ttf's 72 dpi a point is a pixel.
    if (file.size != size && ttf_->setFontSize(font, size) == 0) file.size = size;
    // Without a bold face, the regular one is emboldened.
    int style = bold && !boldFile ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (file.style != style) {
        ttf_->setFontStyle(font, style);
        file.style = style;
    }
    return file.size == size ? font : nullptr;
}

TTF_Font* FontCache::open(File& file, const FontLocator::Face& face, int pixelSize) {
    if (file.tried) return file.font;
    file.tried = true;
    file.font = ttf_->openFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!file.font) return nullptr;
    file.size = pixelSize;
    ttf_->setFontHinting(file.font, TTF_HINTING_LIGHT);
    return file.font;
}

int FontCache::openFiles() {
    awaitAhead();
    return (regular_.font ? 1 : 0) + (bold_.font ? 1 : 0);
}

}  // namespace platform
