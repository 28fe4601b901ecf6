// Compiled with the engine's own include paths only. With MARLO_REACH_GAME it asks for a game
// header, which must not be found; without it, the engine header alone must compile.
#include "platform/core/Scene.h"
#ifdef MARLO_REACH_GAME
#include "growth/GrowModel.h"
#endif

int engineIncludeProbe() {
    return 0;
}
