#include "platform/sdl/TextureCache.h"

namespace platform {

SDL_Texture** TextureCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.texture;
}

SDL_Texture* TextureCache::insert(const std::string& key, SDL_Texture* texture) {
    entries_[key] = Entry{texture, frame_};
    return texture;
}

void TextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed >= keepFrames_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void TextureCache::clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

}  // namespace platform
