/*
 * Asks the direct children in order and returns the first text label one yields, or null when none
 * does.
 */
#include "services/SimpeLoggerTargetCanvas.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Brell {

platform::Text* SimpeLoggerTargetCanvas::getLabel() const {
    for (platform::Transform* child : transform().children()) {
        if (auto* label = child->object().getInChildren<platform::Text>(true)) return label;
    }
    return nullptr;
}

}  // namespace Brell
