#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class RectTransform;

// What a layout group should make of this object.
class LayoutElement : public Component {
public:
    float preferredHeight = -1;  // canvas units; negative: not set
    bool ignoreLayout = false;   // the layout leaves this object where it is

    // The children a layout group on obj places: the active ones with a rectangle that do not
    // ignore layouts, in sibling order.
    static std::vector<RectTransform*> placedChildren(const SceneObject& obj);
};

}  // namespace platform
