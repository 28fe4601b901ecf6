/*
 * Stamps each texture with the frame it was last asked for; endFrame destroys the stale ones and
 * then advances the count, so it belongs once at the end of each frame.
 */
#include "platform/sdl/TextureCache.h"

namespace platform {

const Picture* TextureCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.picture;
}

Picture TextureCache::insert(const std::string& key, const Picture& picture) {
    // Assigning does not destroy a texture already under this key; get comes here only after find
    // missed.
    entries_[key] = Entry{picture, frame_};
    return picture;
}

void TextureCache::erase(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
    entries_.erase(it);
}

void TextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames_ at 3, a texture last used in frame 10 goes at the end of frame 13.
        if (frame_ - it->second.lastUsed >= keepFrames_) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void TextureCache::clear() {
    for (auto& [key, entry] : entries_)
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    entries_.clear();
}

}  // namespace platform
