#include "items/LayoutManager.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

int LayoutManager::getSortingOrderMin() const {
    return 0;
}

int LayoutManager::getSortingOrderMax() const {
    std::vector<const ObjectData*> decorations;
    for (const ObjectData& data : objectList) {
        if (_isDecoration(data)) decorations.push_back(&data);
    }
    if (decorations.empty()) return 0;
    auto byOrder = [](const ObjectData* a, const ObjectData* b) {
        return _sortingOrderOf(*a) < _sortingOrderOf(*b);
    };
    return _sortingOrderOf(**std::max_element(decorations.begin(), decorations.end(), byOrder));
}

bool LayoutManager::_isDecoration(const ObjectData& data) {
    auto it = data.row.find("type");
    if (it == data.row.end()) return false;
    const int* type = std::any_cast<int>(&it->second);
    return type && *type == DECORATION_TYPE && data.gameObject;
}

int LayoutManager::_sortingOrderOf(const ObjectData& data) {
    const platform::SpriteRenderer* renderer = data.gameObject->get<platform::SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}
