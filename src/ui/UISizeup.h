#pragma once

#include "ui/UIScalePreset.h"

// Swells past Size and settles at it, then shrinks back to rest: a button that answers a press.
class UISizeup : public UIScalePreset {
protected:
    platform::Sequence out() override;
    platform::Tween back() override;
};
