#pragma once

#include "ui/UIScalePreset.h"

// Pulses: grows by Size quickly, then settles back more slowly.
class UIBeat : public UIScalePreset {
protected:
    platform::Sequence out() override;
    platform::Tween back() override;
};
