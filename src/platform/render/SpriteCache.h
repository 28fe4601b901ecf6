#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace platform {

class Resources;

// The sprites read so far in this run, by resource path. Sprites live as long as the run, so
// renderers and animators can hold plain pointers to them.
class SpriteCache {
public:
    const Sprite* load(Resources& resources, const std::string& resourcePath);

private:
    std::map<std::string, std::unique_ptr<Sprite>> sprites_;
};

}  // namespace platform
