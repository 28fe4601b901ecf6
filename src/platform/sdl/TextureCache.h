#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/Picture.h"

namespace platform {

// Textures by key, made on first use. A texture not used for a while is freed, so sizes that
// only appear during an animation don't pile up. A failed make is remembered as null, so a
// missing file is not retried (and reported) every frame.
class TextureCache {
public:
    explicit TextureCache(uint64_t keepFrames) : keepFrames_(keepFrames) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    template <class Make>
    Picture get(const std::string& key, Make&& make) {
        if (const Picture* found = find(key)) return *found;
        return insert(key, make());
    }
    // Whether a picture is kept under the key (without counting as a use).
    bool has(const std::string& key) const { return entries_.count(key) != 0; }
    void erase(const std::string& key);
    // Frees what was not used in the last keepFrames frames.
    void endFrame();
    void clear();
    size_t size() const { return entries_.size(); }

private:
    const Picture* find(const std::string& key);
    Picture insert(const std::string& key, const Picture& picture);

    struct Entry {
        Picture picture;
        uint64_t lastUsed;
    };
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t keepFrames_;
};

}  // namespace platform
