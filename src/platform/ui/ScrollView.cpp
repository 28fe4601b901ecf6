#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"

namespace platform {

RectTransform* ScrollView::contentRect() const {
    if (RectTransform* c = content.get()) return c;
    for (const char* path : {"Content", "Viewport/Content"}) {
        if (SceneObject* o = object().findChild(path)) return o->get<RectTransform>();
    }
    return nullptr;
}

float ScrollView::offset() const {
    RectTransform* c = contentRect();
    return c ? c->anchoredPosition.y : 0;
}

float ScrollView::maxOffset() const {
    RectTransform* c = contentRect();
    auto* own = object().get<RectTransform>();
    if (!c || !own) return 0;
    auto contentSize = c->size();
    auto windowSize = own->size();
    if (!contentSize || !windowSize) return 0;
    return std::max(0.0f, contentSize->y - windowSize->y);
}

void ScrollView::setOffset(float units) {
    if (RectTransform* c = contentRect()) c->anchoredPosition.y = Mathf::clamp(units, 0, maxOffset());
}

}  // namespace platform
