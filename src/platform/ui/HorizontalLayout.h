#pragma once
#include "platform/core/Component.h"

namespace platform {

struct UiNode;

// Places the active children side by side in sibling order, each at its own size, the row
// centred in the object and every child centred on the row's middle line. A child that hides
// closes its gap.
class HorizontalLayout : public Component {
public:
    float spacing = 0;

    // Lays the children out inside the object's current geometry.
    void arrange(const UiNode& node);
};

}  // namespace platform
