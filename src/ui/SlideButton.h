#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SlidePanel;

// A button's slide animation: a press opens (or closes) its target panel.
class SlideButton : public platform::Component {
public:
    platform::Ref<SlidePanel> target;
    bool opens = true;

    void awake() override;
    void play();
};
