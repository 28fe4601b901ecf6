/*
 * Keeps the play and layout states in storage tied to the current context, so the static getters
 * and setters work without an instance.
 */
#include "core/GameService.h"

GameService::Statics& GameService::statics() { return platform::Context::current().statics<Statics>(); }

GameService::STATE GameService::state() { return statics().state; }

GameService::LAYOUT_STATE GameService::layout_state() { return statics().layout_state; }

void GameService::changeState(STATE to_state) { statics().state = to_state; }

void GameService::changeLayoutState(LAYOUT_STATE to_state) { statics().layout_state = to_state; }
