#pragma once

#include "services/SingletonMonoBehaviour.h"

// The game's entry: play and layout states, the boot sequence, the death check, the quit dialog.
class GameService : public SingletonMonoBehaviour<GameService> {
public:
    enum class STATE { NONE = 0, WAIT = 1 };
    enum class LAYOUT_STATE { NONE = 0, EDIT = 1 };

    static STATE state();
    static LAYOUT_STATE layout_state();
    static void changeState(STATE to_state);
    static void changeLayoutState(LAYOUT_STATE to_state);

private:
    struct Statics {
        STATE state = STATE::NONE;
        LAYOUT_STATE layout_state = LAYOUT_STATE::NONE;
        bool is_escape_clickable = false;
    };
    static Statics& statics();
};
