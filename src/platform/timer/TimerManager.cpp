#include "platform/timer/TimerManager.h"

namespace platform {

void TimerManager::tick(float) {}

}  // namespace platform
