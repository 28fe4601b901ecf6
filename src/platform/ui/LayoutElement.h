#pragma once
#include "platform/core/Component.h"

namespace platform {

// What a layout group should make of this object.
class LayoutElement : public Component {
  public:
    float preferredHeight = -1;  // canvas units; negative: not set
    bool ignoreLayout = false;   // the layout leaves this object where it is
};

}  // namespace platform
