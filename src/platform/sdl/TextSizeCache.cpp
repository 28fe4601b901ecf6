/*
 * Keeps sizes in two generations; a hit in the older one is stored again as recent.
 */
#include "platform/sdl/TextSizeCache.h"

namespace platform {

void TextSizeCache::remember(const std::string& key, Vector2 size) {
    if (recent_.size() >= LIMIT) {
        older_.swap(recent_);
        recent_.clear();
    }
    recent_[key] = size;
}

}  // namespace platform
