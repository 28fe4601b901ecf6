#pragma once
#include "platform/core/Component.h"

namespace platform {

// Marks where the player hears from. A scene needs one, enabled; sources warn once per run
// when they start playing without it.
class AudioListener : public Component {};

}  // namespace platform
