#pragma once
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/sdl/FontLocator.h"

namespace platform {

// Open fonts of the found family, one per pixel size and weight.
class FontCache {
public:
    explicit FontCache(std::optional<FontLocator::Found> faces) : faces_(std::move(faces)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when there is no font or it can't be opened.
    TTF_Font* get(float pixelSize, bool bold);

private:
    TTF_Font* open(int pixelSize, bool bold) const;

    std::optional<FontLocator::Found> faces_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace platform
