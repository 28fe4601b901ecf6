#pragma once
#include "platform/core/Component.h"

namespace platform {

// Fades a whole subtree and can let the pointer pass through it (a window that is closing).
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
};

}  // namespace platform
