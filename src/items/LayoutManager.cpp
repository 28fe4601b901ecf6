/*
 * Gives the bounds of the decorations' sorting orders: a fixed 0 at the back and, at the front,
 * the highest order found by scanning objectList afresh at each call.
 */
#include "items/LayoutManager.h"

#include <algorithm>

#include <climits>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

int LayoutManager::getSortingOrderMin() const {
    return 0;
}

int LayoutManager::getSortingOrderMax() const {
    std::optional<int> highest;
    for (const ObjectData& data : objectList) {
        if (_isDecoration(data)) highest = std::max(highest.value_or(INT_MIN), _sortingOrderOf(data));
    }
    return highest.value_or(0);
}

bool LayoutManager::_isDecoration(const ObjectData& data) {
    auto it = data.row.find("type");
    if (it == data.row.end()) return false;
    // The pointer form yields null instead of throwing when the value is not an int, so such a row
    // counts as no decoration.
    const int* type = std::any_cast<int>(&it->second);
    return type && *type == DECORATION_TYPE && data.gameObject;
}

int LayoutManager::_sortingOrderOf(const ObjectData& data) {
    const platform::SpriteRenderer* renderer = data.gameObject->get<platform::SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}
