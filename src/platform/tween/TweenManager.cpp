#include "platform/tween/TweenManager.h"

namespace platform {

void TweenManager::tick(float) {}

}  // namespace platform
