#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TtfLibrary.h"

namespace platform {

// The found family's font files, each opened once, when a text first needs it, and set to the
// size of each text in place: a CJK face costs megabytes, a size change costs nothing. SDL_ttf
// is loaded then too.
class FontCache {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit FontCache(std::optional<FontLocator::Found> faces, Warn warn = nullptr)
        : faces_(std::move(faces)), warn_(std::move(warn)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Loads SDL_ttf and opens the font files on a thread of their own, while the caller starts the
    // rest; the first get() waits for it. Not in a page, which has no threads.
    void openAhead();
    // The font at a pixel size and weight, valid until the next call; null when there is no
    // font or it can't be opened.
    TTF_Font* get(float pixelSize, bool bold);
    // What draws and measures the fonts get() gave.
    const TtfLibrary& ttf() const { return *ttf_; }
    // Font files open now.
    int openFiles();

private:
    struct File {
        TTF_Font* font = nullptr;
        bool tried = false;
        int size = 0;
        int style = TTF_STYLE_NORMAL;
    };
    bool loadLibrary();
    TTF_Font* open(File& file, const FontLocator::Face& face, int pixelSize);
    void awaitAhead();
    void openFaces(int pixelSize);

    std::optional<FontLocator::Found> faces_;
    Warn warn_;
    const TtfLibrary* ttf_ = nullptr;
    File regular_, bold_;
    SDL_Thread* ahead_ = nullptr;
};

}  // namespace platform
