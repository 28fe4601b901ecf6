/*
 * Creates UI objects and gives them their rect, face or text, so that screens are built from short
 * calls. The placing helpers all go through child, which adds the RectTransform the others then
 * adjust; the face and text helpers add one component to an object that already exists. iconButton
 * combines both kinds into a complete button. The references returned let the caller change what a
 * helper left at its default.
 */
#include "scene/UiParts.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "ui/TextStringReplacer.h"

namespace marlo {

using platform::SceneObject;
using platform::Vector2;

SceneObject& UiParts::child(SceneObject& parent, const char* name, Vector2 size) {
    SceneObject& obj = parent.scene().create(name, &parent);
    obj.add<platform::RectTransform>([size](platform::RectTransform& rt) { rt.sizeDelta = size; });
    return obj;
}

// Anchor and pivot are the same point, so an offset is the margin from that edge or corner: at {1,
// 0}, {-16, 16} leaves 16 free on the right and below.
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
    // The size is left at zero because stretch sets the rect from the insets.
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

// The offset now says where the new pivot lands. At the left middle with pivot {0.5, 0.5}, an x of
// 68 puts the object's centre, not its left edge, 68 from the parent's edge.
SceneObject& UiParts::pinned(SceneObject& parent, const char* name, Vector2 at, Vector2 offset, Vector2 size,
                             Vector2 pivot) {
    SceneObject& obj = pinned(parent, name, at, offset, size);
    obj.get<platform::RectTransform>()->pivot = pivot;
    return obj;
}

// Unlike panel and picture it leaves raycastTarget alone, which is why it can serve as the face of
// a button.
platform::Image& UiParts::outlined(SceneObject& obj, platform::Color color, float cornerRadius,
                                   platform::Color outline, float outlineWidth) {
    return obj.add<platform::Image>([=](platform::Image& i) {
        i.color = color;
        i.cornerRadius = cornerRadius;
        i.outlineColor = outline;
        i.outlineWidth = outlineWidth;
    });
}

platform::Image& UiParts::icon(SceneObject& obj, const std::string& sprite) {
    platform::Image& image = picture(obj, sprite.c_str());
    image.preserveAspect = true;
    return image;
}

platform::Text& UiParts::localised(SceneObject& obj, const char* key, float fontSize, bool bold,
                                   platform::Color color) {
    platform::Text& text = label(obj, fontSize, bold, color);
    // The label gets no text here; the replacer sits on the same object and carries the key.
    obj.add<TextStringReplacer>([key](TextStringReplacer& r) { r.string_key = key; });
    return text;
}

// The offset places the button's centre, whichever point of the parent it is anchored to. No
// action is attached; the caller adds it to the returned button.
platform::Button& UiParts::iconButton(SceneObject& parent, const char* name, Vector2 at, Vector2 offset,
                                      Vector2 size, platform::Color color, const std::string& icon,
                                      const char* captionKey, platform::Color captionColor) {
    SceneObject& obj = pinned(parent, name, at, offset, size, {0.5f, 0.5f});
    // Half the shorter side makes the ends fully round: 120 by 96 gives a radius of 48.
    outlined(obj, color, std::min(size.x, size.y) / 2, platform::Color::white(),
             platform::UiStyle::LINE_WIDTH + 1);
    auto& button = obj.add<platform::Button>();
    float captionHeight = icon.empty() ? size.y : 30;
    if (!icon.empty()) {
        // The 14 is the 8 above the icon and the 6 below the caption. A height of 100 leaves 56
        // for the icon, which ends at 64 from the top, just where the caption of 30 begins. With
        // an icon the height must therefore exceed 44.
        float side = size.y - captionHeight - 14;
        UiParts::icon(pinned(obj, "Icon", {0.5f, 1}, {0, -8}, {side, side}), icon);
    }
    // Without an icon the caption's box has the button's full height and no bottom offset.
    SceneObject& caption =
        pinned(obj, "Text", {0.5f, 0}, {0, icon.empty() ? 0.0f : 6.0f}, {size.x - 12, captionHeight});
    localised(caption, captionKey, icon.empty() ? 26 : 19, true, captionColor).wrap = false;
    return button;
}

}  // namespace marlo
