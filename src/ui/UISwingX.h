#pragma once
#include "ui/UISwing.h"

// A swing about the element's x axis: tips it towards and away from the viewer.
class UISwingX : public UISwing {
protected:
    platform::Vector3 _turn(float angle) const override { return {angle, 0, 0}; }
};
