#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiNode.h"

namespace platform {

class Button;
class Context;
class SceneObject;
class ScrollView;

// The keyboard over the UI, after the pointer and the field being typed into, for a player
// without a mouse: Tab, Shift+Tab and the arrow keys move a focus ring over the buttons a tap
// could press; Enter, keypad Enter and Space press the focused one, else the top layer's default
// button; the back key presses the top layer's cancel button and goes no further down while a
// layer is on screen; Page Up/Down scroll the list in front, the wheel the one under the pointer.
class KeyboardNavigation {
public:
    // Canvas units one wheel notch scrolls.
    static constexpr float WHEEL_STEP = 60;
    // The part of the window Page Up/Down scroll by, so a row stays in sight.
    static constexpr float PAGE_SHARE = 0.85f;

    // typing: a field had the keyboard when the frame began (its keys are its own).
    void process(Context& ctx, bool typing);
    Button* focused(const std::vector<UiNode>& nodes) const;
    void clearFocus() { focus_ = Ref<Button>(); }

private:
    enum class Move { NEXT, PREVIOUS, UP, DOWN, LEFT, RIGHT };

    void _move(Context& ctx, Move move);
    Button* _step(const std::vector<UiNode>& nodes, Move move) const;
    static Vector2 _ahead(Move move);
    void _confirm(Context& ctx);
    void _back(Context& ctx);
    void _page(Context& ctx, float pages);
    ScrollView* _frontList(const std::vector<UiNode>& nodes) const;

    Ref<Button> focus_;
};

}  // namespace platform
