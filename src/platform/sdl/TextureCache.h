#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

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
    SDL_Texture* get(const std::string& key, Make&& make) {
        if (SDL_Texture** found = find(key)) return *found;
        return insert(key, make());
    }
    // Frees what was not used in the last keepFrames frames.
    void endFrame();
    void clear();
    size_t size() const { return entries_.size(); }

private:
    SDL_Texture** find(const std::string& key);
    SDL_Texture* insert(const std::string& key, SDL_Texture* texture);

    struct Entry {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t keepFrames_;
};

}  // namespace platform
