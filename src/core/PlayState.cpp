/*
 * Keeps both states in a slot of the current Context, so static callers share them without holding
 * an object, and leaving a dialog cannot end the layout mode's WAIT.
 */
#include "core/PlayState.h"

#include "platform/core/Context.h"

PlayState::Statics& PlayState::statics() {
    return platform::Context::current().statics<Statics>();
}

PlayState::STATE PlayState::state() {
    return statics().state;
}

PlayState::LAYOUT_STATE PlayState::layout_state() {
    return statics().layout_state;
}

void PlayState::changeState(STATE to_state) {
    statics().state = to_state;
}

void PlayState::endDialogWait() {
    if (layout_state() == LAYOUT_STATE::NONE) changeState(STATE::NONE);
}

void PlayState::changeLayoutState(LAYOUT_STATE to_state) {
    statics().layout_state = to_state;
}
