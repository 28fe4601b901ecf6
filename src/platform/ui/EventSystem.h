#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiNode.h"

namespace platform {

class Button;
class Context;
class InputField;
class PointerTrigger;
class SceneObject;
class ScrollView;

// The pointer against the UI, once a frame before the components update: what it is over
// (the topmost raycast target of the highest canvas), presses, clicks, drags, hover, and the
// keyboard of the focused input field.
class EventSystem {
public:
    // Movement in pixels after which a press in a scroll view becomes a drag (and clicks nothing).
    static constexpr float DRAG_THRESHOLD = 10;

    void process(Context& ctx);

    // The pointer is over a raycast target of the UI this frame.
    bool pointerOverAnyControl() const { return overControl_; }
    // The object of the raycast target under the pointer this frame.
    SceneObject* objectUnderPointer() const { return hit_.get(); }

    InputField* focusedInputField() const { return focused_.get(); }
    // The focused field, else the first active interactable one in the scene.
    InputField* activeInputField(Context& ctx) const;
    // Ends the editing of the focused field (if any) and starts editing this one (none: nothing).
    void focus(InputField* field);

private:
    struct Press {
        Ref<SceneObject> target;  // the object with the pressed widget
        Ref<PointerTrigger> trigger;
        Ref<ScrollView> scroll;
        Vector2 from;
        float scrollFrom = 0;
        bool dragging = false;
        bool active = false;
    };

    void pointerDown(const std::vector<UiNode>& nodes, SceneObject* hit, Vector2 at);
    void pointerDrag(const std::vector<UiNode>& nodes, Vector2 at);
    void pointerUp(SceneObject* hit, Vector2 at);
    void dragSlider(const std::vector<UiNode>& nodes, Vector2 at);
    void updateHover(SceneObject* hit, Vector2 at);
    void updatePressedLook(SceneObject* hit, bool held);

    bool overControl_ = false;
    Ref<SceneObject> hit_;
    Press press_;
    Ref<Button> pressedLook_;
    std::vector<Ref<PointerTrigger>> hovered_;
    Ref<InputField> focused_;
};

}  // namespace platform
