/*
 * Stacks the children from the top down and can fit the object's own height to them. arrange
 * writes that height first, then each child's anchor, size and position; contentHeight adds up the
 * same sizes without writing anything. Both take widths from childWidth and heights from
 * preferredHeight, which calls contentHeight again for a nested fitting layout.
 */
#include "platform/ui/VerticalLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiTree.h"

namespace platform {

float VerticalLayout::childWidth(const RectTransform& child, float width) const {
    float inner = width - padding.left - padding.right;
    if (controlChildWidth) return inner;
    // Anchors from 0 to 0.5 in a width of 200 with a sizeDelta of 10 give 110. arrange then stores
    // 110 with the anchors at one point, so later passes read the same width back.
    return (child.anchorMax.x - child.anchorMin.x) * width + child.sizeDelta.x;
}

float VerticalLayout::preferredHeight(SceneObject& child, float width, float pixelsPerUnit) {
    // Zero is a valid preferred height; a negative one means none is set and the next rule
    // applies.
    if (auto* le = UiTree::usable<LayoutElement>(child); le && le->preferredHeight >= 0) {
        return le->preferredHeight;
    }
    if (auto* nested = UiTree::usable<VerticalLayout>(child); nested && nested->fitHeight) {
        return nested->contentHeight(width, pixelsPerUnit);
    }
    if (auto* text = UiTree::usable<Text>(child)) {
        return text->preferredHeight(width, pixelsPerUnit);
    }
    auto* rt = child.get<RectTransform>();
    return rt ? rt->sizeDelta.y : 0;
}

float VerticalLayout::contentHeight(float width, float pixelsPerUnit) const {
    float total = padding.top + padding.bottom;
    std::vector<RectTransform*> list = LayoutElement::placedChildren(object());
    for (RectTransform* rt : list)
        total += preferredHeight(rt->object(), childWidth(*rt, width), pixelsPerUnit);
    // Spacing lies only between children: three of them have two gaps. The test also keeps an
    // empty list from wrapping the unsigned size.
    if (list.size() > 1) total += spacing * static_cast<float>(list.size() - 1);
    return total;
}

void VerticalLayout::arrange(const UiNode& node) {
    float width = node.rect.width, ppu = node.pixelsPerUnit();
    if (fitHeight) {
        auto* own = object().get<RectTransform>();
        // sizeDelta.y is the height itself only while both vertical anchors coincide, so a
        // vertically stretched object is left as it is.
        if (own && own->anchorMin.y == own->anchorMax.y) own->sizeDelta.y = contentHeight(width, ppu);
    }
    float inner = width - padding.left - padding.right;
    float y = padding.top;
    for (RectTransform* rt : LayoutElement::placedChildren(object())) {
        float w = childWidth(*rt, width);
        float h = preferredHeight(rt->object(), w, ppu);
        float x = padding.left;
        // With an inner width of 200, a child of 120 is shifted by 40 when centred and by 80 at
        // the end. A child spanning the inner width is not shifted.
        if (childAlignment == DrawItem::Align::Center) x += (inner - w) / 2;
        if (childAlignment == DrawItem::Align::End) x += inner - w;
        // Anchored at the parent's top left corner, with the child's pivot where it belongs.
        rt->setAnchor({0, 1});
        rt->sizeDelta = {w, h};
        // y counts downwards while positions run up: a child of height 40 with its pivot at 0.5,
        // starting at y 60, is placed at -80.
        rt->anchoredPosition = {x + rt->pivot.x * w, -y - (1 - rt->pivot.y) * h};
        y += h + spacing;
    }
}

}  // namespace platform
