#include "platform/ui/EventSystem.h"

namespace platform {

void EventSystem::process(Context&) {}

}  // namespace platform
