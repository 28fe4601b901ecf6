#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class RectTransform;
struct UiNode;

// Places the active children side by side in sibling order, each at its own size, the row
// centred in the object and every child centred on the row's middle line. A child that hides
// closes its gap.
class HorizontalLayout : public Component {
  public:
    float spacing = 0;

    // Lays the children out inside the object's current geometry.
    void arrange(const UiNode& node);

  private:
    std::vector<RectTransform*> items() const;
};

}  // namespace platform
