#pragma once

// The play and layout states every subsystem reads. They live on their own so the growth model
// can check for free play without knowing the game service, which reads the growth model.
class PlayState {
public:
    enum class STATE { NONE = 0, WAIT = 1 };
    enum class LAYOUT_STATE { NONE = 0, EDIT = 1 };

    static STATE state();
    static LAYOUT_STATE layout_state();
    // Set the value and do nothing else.
    static void changeState(STATE to_state);
    static void changeLayoutState(LAYOUT_STATE to_state);
    // A dialog's answer hands back free play, unless the layout mode is open: its WAIT is the
    // mode's, and the mode gives it back when it closes.
    static void endDialogWait();

private:
    struct Statics {
        STATE state = STATE::NONE;
        LAYOUT_STATE layout_state = LAYOUT_STATE::NONE;
    };
    static Statics& statics();
};
