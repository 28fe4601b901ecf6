#pragma once
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/core/Component.h"

namespace platform {

class RectTransform;
class SceneObject;
struct UiNode;

// Places the active children one under the other from the top, in sibling order. A child is
// as tall as its LayoutElement's preferred height, else as its text needs, else as it is.
class VerticalLayout : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    float spacing = 0;
    bool controlChildWidth = true;                             // children span the inner width
    DrawItem::Align childAlignment = DrawItem::Align::Center;  // otherwise, where they sit
    bool fitHeight = false;                                    // own height follows the children

    // Lays the children out inside the object's current geometry.
    void arrange(const UiNode& node);
    // Padding, children and spacing at a width (canvas units).
    float contentHeight(float width, float pixelsPerUnit) const;
    // The height the layout gives one child at a width.
    static float preferredHeight(SceneObject& child, float width, float pixelsPerUnit);

private:
    float childWidth(const RectTransform& child, float width) const;
};

}  // namespace platform
