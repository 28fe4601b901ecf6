/*
 * Reads an SVG on the first request for its path, turns its pixel size into world units and keeps
 * the sprite, so later requests return the same pointer.
 */
#include "platform/render/SpriteCache.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {

namespace {
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

const Sprite* SpriteCache::load(Resources& resources, const std::string& resourcePath) {
    if (auto it = sprites_.find(resourcePath); it != sprites_.end()) return it->second.get();
    auto file = resources.resolve(resourcePath, {".svg"});
    // A miss is not stored, so asking again repeats the lookup and the log line.
    if (!file) {
        resources.log().error("sprite not found: " + resourcePath);
        return nullptr;
    }
    auto pixels = Sprite::svgPixelSize(readFile(*file));
    if (!pixels) {
        // Still drawable: the backend scales it to one unit square.
        resources.log().warn("sprite without width, height or viewBox, drawn as one unit: " + resourcePath);
        pixels = Vector2{Sprite::PIXELS_PER_UNIT, Sprite::PIXELS_PER_UNIT};
    }
    // A 200 by 50 pixel picture becomes 2 by 0.5 units.
    auto sprite = std::make_unique<Sprite>(resourcePath, file->string(), *pixels / Sprite::PIXELS_PER_UNIT);
    return (sprites_[resourcePath] = std::move(sprite)).get();
}

}  // namespace platform
