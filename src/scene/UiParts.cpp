#include "scene/UiParts.h"

#include "platform/core/Context.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace marlo {

using platform::SceneObject;
using platform::Vector2;

SceneObject& UiParts::child(SceneObject& parent, const char* name, Vector2 size) {
    SceneObject& obj = parent.scene().create(name, &parent);
    obj.add<platform::RectTransform>([size](platform::RectTransform& rt) { rt.sizeDelta = size; });
    return obj;
}

SceneObject& UiParts::pinned(SceneObject& parent, const char* name, Vector2 at, Vector2 offset,
                             Vector2 size) {
    SceneObject& obj = child(parent, name, size);
    auto* rt = obj.get<platform::RectTransform>();
    rt->setAnchor(at);
    rt->pivot = at;
    rt->anchoredPosition = offset;
    return obj;
}

SceneObject& UiParts::stretched(SceneObject& parent, const char* name, Vector2 insetMin, Vector2 insetMax) {
    SceneObject& obj = child(parent, name, {});
    obj.get<platform::RectTransform>()->stretch(insetMin, insetMax);
    return obj;
}

platform::Text& UiParts::label(SceneObject& obj, float fontSize, bool bold, platform::Color color,
                               Align align) {
    return obj.add<platform::Text>([=](platform::Text& t) {
        t.fontSize = fontSize;
        t.bold = bold;
        t.color = color;
        t.hAlign = align;
    });
}

platform::Image& UiParts::panel(SceneObject& obj, platform::Color color, float cornerRadius) {
    return obj.add<platform::Image>([=](platform::Image& i) {
        i.color = color;
        i.cornerRadius = cornerRadius;
        i.raycastTarget = false;
    });
}

platform::Image& UiParts::picture(SceneObject& obj, const char* sprite) {
    return obj.add<platform::Image>([=](platform::Image& i) {
        i.sprite = sprite;
        i.raycastTarget = false;
    });
}

}  // namespace marlo
