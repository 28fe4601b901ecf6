// Built like game code. With MARLO_MISSPELT_SOUND it plays an effect whose name is one letter off,
// which must not compile; without it, the same call with the real name must.
#include "services/AudioControlService.h"

void soundNameProbe() {
#ifdef MARLO_MISSPELT_SOUND
    AudioControlService::Instance().playSe("DROP_Designed_mon", 1);
#else
    AudioControlService::Instance().playSe("DROP_Designed_mono", 1);
#endif
}
