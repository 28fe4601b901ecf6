#pragma once
#include "ui/UISwing.h"

// A swing about the element's y axis: turns it left and right like a door.
class UISwingY : public UISwing {
protected:
    platform::Vector3 _turn(float angle) const override { return {0, angle, 0}; }
};
