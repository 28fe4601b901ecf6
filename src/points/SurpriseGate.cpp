/*
 * Asks the play state, the layout state and one saved flag anew on each call, and keeps nothing
 * itself.
 */
#include "points/SurpriseGate.h"

#include "core/PlayState.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"

bool SurpriseGate::isOpen() {
    return PlayState::state() == PlayState::STATE::NONE &&
           PlayState::layout_state() == PlayState::LAYOUT_STATE::NONE &&
           SaveWrapper::getBool(KeyDefine::TUTO_FIRST_GET_GOODS);
}
