#include "platform/sdl/FontCache.h"

#include <algorithm>
#include <cmath>

namespace platform {

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::get(float pixelSize, bool bold) {
    int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    auto key = std::make_pair(size, bold);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) it = fonts_.emplace(key, open(size, bold)).first;
    return it->second;
}

TTF_Font* FontCache::open(int pixelSize, bool bold) const {
    if (!faces_) return nullptr;
    const FontLocator::Face& face = bold && faces_->bold ? *faces_->bold : faces_->regular;
    // At SDL_ttf's 72 dpi a point is a pixel.
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && !faces_->bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

}  // namespace platform
