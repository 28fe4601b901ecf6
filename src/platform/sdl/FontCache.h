#pragma once
#include <SDL_ttf.h>

#include <optional>

#include "platform/sdl/FontLocator.h"

namespace platform {

// The found family's font files, each opened once, when a text first needs it, and set to the
// size of each text in place: a CJK face costs megabytes, a size change costs nothing.
class FontCache {
public:
    explicit FontCache(std::optional<FontLocator::Found> faces) : faces_(std::move(faces)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at a pixel size and weight, valid until the next call; null when there is no
    // font or it can't be opened.
    TTF_Font* get(float pixelSize, bool bold);
    // Font files open now.
    int openFiles() const;

private:
    struct File {
        TTF_Font* font = nullptr;
        bool tried = false;
        int size = 0;
        int style = TTF_STYLE_NORMAL;
    };
    TTF_Font* open(File& file, const FontLocator::Face& face, int pixelSize);

    std::optional<FontLocator::Found> faces_;
    File regular_, bold_;
};

}  // namespace platform
