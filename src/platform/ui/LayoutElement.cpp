/*
 * Picks the direct children a layout group moves, by walking the transform's child list in order
 * and filtering it.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace platform {

std::vector<RectTransform*> LayoutElement::placedChildren(const SceneObject& obj) {
    std::vector<RectTransform*> out;
    for (Transform* t : obj.transform().children()) {
        SceneObject& child = t->object();
        if (!child.activeInHierarchy()) continue;
        // A child without a LayoutElement is placed; staying out takes the component with
        // ignoreLayout set.
        if (auto* le = UiTree::usable<LayoutElement>(child); le && le->ignoreLayout) continue;
        if (auto* rt = child.get<RectTransform>()) out.push_back(rt);
    }
    return out;
}

}  // namespace platform
