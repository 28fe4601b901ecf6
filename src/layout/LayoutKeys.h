#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class KeyLayer;
}
class LayoutManager;
class LayoutObject;

// The layout mode without a mouse: D selects the next decoration a tap could reach (as a tap on
// it does: the sort panel comes), Shift with an arrow key moves the selected one a step, if a tap
// could reach it there.
class LayoutKeys : public platform::Component {
public:
    static constexpr const char* NEXT_KEY = "d";
    static constexpr float STEP = 0.1f;  // world units a press moves

    platform::Ref<LayoutManager> layoutManager;
    // The layout mode's own layers (its menu, the sort panel): the keys act only while one of
    // them is on top, so a dialog or the shop over them takes the keys as it takes taps.
    std::vector<platform::Ref<platform::KeyLayer>> layers;

    void update() override;

private:
    bool _onTop() const;
    bool _reachable(const LayoutObject& item) const;
    void _selectNext();
    void _moveSelected(platform::Vector3 delta);
};
