#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/math/Vector2.h"

namespace platform {

// Measured text sizes by key, so a layout asking every frame measures each text once. Bounded:
// once LIMIT keys are recent, they become the older set and the set before is dropped.
class TextSizeCache {
public:
    static constexpr size_t LIMIT = 512;

    template <class Measure>
    Vector2 get(const std::string& key, Measure&& measure) {
        if (auto it = recent_.find(key); it != recent_.end()) return it->second;
        Vector2 size;
        if (auto it = older_.find(key); it != older_.end()) {
            size = it->second;
        } else {
            size = measure();
        }
        remember(key, size);
        return size;
    }
    size_t size() const { return recent_.size() + older_.size(); }

private:
    void remember(const std::string& key, Vector2 size);

    std::unordered_map<std::string, Vector2> recent_, older_;
};

}  // namespace platform
