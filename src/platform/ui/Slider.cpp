/*
 * Holds a value from 0 to 1 and shows it through the fill's horizontal anchors, so the fill scales
 * with its parent's width.
 */
#include "platform/ui/Slider.h"

#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/UiNode.h"

namespace platform {

void Slider::setValue(float v) {
    v = Mathf::clamp01(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, and before the listeners, who then find value and fill in
    // step.
    placeFill();
    if (changed) onValueChanged.invoke(value_);
}

void Slider::setFromScreen(const UiNode& node, Vector2 screen) {
    if (node.rect.width <= 0) return;
    Vector2 local = node.toLocal(screen);
    // rect.x is the left edge in local units: with x -100 and width 200, a local x of 50 gives
    // 0.75.
    setValue((local.x - node.rect.x) / node.rect.width);
}

RectTransform* Slider::fill() const {
    if (RectTransform* f = fillRect.get()) return f;
    for (const char* path : {"Fill Area/Fill", "Fill"}) {
        if (SceneObject* o = object().findChild(path)) return o->get<RectTransform>();
    }
    return nullptr;
}

void Slider::placeFill() {
    if (RectTransform* f = fill()) {
        f->anchorMin.x = 0;
        f->anchorMax.x = value_;
    }
}

}  // namespace platform
