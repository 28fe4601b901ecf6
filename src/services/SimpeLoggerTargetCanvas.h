#pragma once

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace Brell {

// Marks where a log can be drawn: the first text label among its children.
class SimpeLoggerTargetCanvas : public platform::Component {
public:
    platform::Text* getLabel() const;
};

}  // namespace Brell
