/*
 * Finds the copy made of an original, and runs the retarget function of each handle noted during
 * the copy.
 */
#include "platform/core/HandleRemap.h"

#include <utility>

namespace platform {

namespace {
template <class Map, class Key>
auto* lookUp(const Map& map, Key key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}
}  // namespace

SceneObject* HandleRemap::copyOf(const SceneObject* original) const {
    return lookUp(objects_, original);
}

Component* HandleRemap::copyOf(const Component* original) const {
    return lookUp(components_, original);
}

void HandleRemap::retargetAll() {
    // Moved out first, so a retarget that calls note() or forget() on this remap cannot upset the
    // loop.
    auto handles = std::move(handles_);
    handles_.clear();
    for (auto& [handle, retarget] : handles)
        retarget(handle, *this);
}

}  // namespace platform
