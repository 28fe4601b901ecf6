/*
 * Lines up a row of child rectangles by writing their anchors and positions; their sizes are read
 * and left as they are.
 */
#include "platform/ui/HorizontalLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiTree.h"

namespace platform {

void HorizontalLayout::arrange(const UiNode& node) {
    std::vector<RectTransform*> list = LayoutElement::placedChildren(object());
    // Must come before the sum: size() - 1 is unsigned and would wrap round for an empty list.
    if (list.empty()) return;
    float total = spacing * static_cast<float>(list.size() - 1);
    for (RectTransform* rt : list)
        total += rt->sizeDelta.x;
    float x = node.rect.x + (node.rect.width - total) / 2;
    float middle = node.rect.y + node.rect.height / 2;
    // Anchored at the parent's pivot, where the node's local origin is.
    Vector2 anchor{node.pivot.x, node.pivot.y};
    for (RectTransform* rt : list) {
        Vector2 size = rt->sizeDelta;
        rt->setAnchor(anchor);
        // anchoredPosition moves the pivot, so the pivot's share of the size is added to the left
        // edge. Widths 100 and 50 with spacing 10 in a rect from -100 to 100: left edges -80 and
        // 30, centred pivots at -30 and 55.
        rt->anchoredPosition = {x + rt->pivot.x * size.x, middle + (rt->pivot.y - 0.5f) * size.y};
        x += size.x + spacing;
    }
}

}  // namespace platform
