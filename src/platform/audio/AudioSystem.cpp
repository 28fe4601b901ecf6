#include "platform/audio/AudioSystem.h"

namespace platform {

void AudioSystem::tick(float) { (void)backend_; }

}  // namespace platform
