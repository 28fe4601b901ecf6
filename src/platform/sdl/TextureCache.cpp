/*
 * Keeps textures and surfaces under string keys and frees both when an entry is erased, cleared or
 * left unused too long; a lookup stamps the entry with the current frame, and endFrame compares
 * that stamp before it advances the counter.
 */
#include "platform/sdl/TextureCache.h"

namespace platform {

namespace {

void release(const Picture& picture) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (picture.pixels) SDL_FreeSurface(picture.pixels);
}

}  // namespace

const Picture* TextureCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.picture;
}

Picture TextureCache::insert(const std::string& key, const Picture& picture) {
    entries_[key] = Entry{picture, frame_};
    return picture;
}

void TextureCache::erase(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    release(it->second.picture);
    entries_.erase(it);
}

void TextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames_ at 2, an entry last used in frame 10 survives the ends of 10 and 11 and
        // goes at the end of 12.
        if (frame_ - it->second.lastUsed >= keepFrames_) {
            release(it->second.picture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void TextureCache::clear() {
    for (auto& [key, entry] : entries_)
        release(entry.picture);
    entries_.clear();
}

}  // namespace platform
