#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/UiNode.h"

namespace platform {

class Button;
class Context;
class InputField;
class KeyLayer;
class PointerTrigger;
class SceneObject;
class ScrollView;

// The pointer against the UI, once a frame before the components update: what it is over
// (the topmost raycast target of the highest canvas), presses, clicks, drags, hover, and the
// keyboard of the focused input field. A frame in which the pointer neither pressed, moved nor
// released, with no press to follow and no trigger listening for enter or exit, walks no UI
// tree: what is under the pointer is then found when it is asked for.
class EventSystem {
public:
    // Movement in pixels after which a press in a scroll view becomes a drag (and clicks nothing).
    static constexpr float DRAG_THRESHOLD = 10;

    void process(Context& ctx);

    // The pointer is over a raycast target of the UI this frame.
    bool pointerOverAnyControl() const;
    // The object of the raycast target under the pointer this frame.
    SceneObject* objectUnderPointer() const;

    // What is on top, one answer for the pointer, the keys and the driver. A tap at the button's
    // place would press it: it is usable and the topmost target at the middle of what shows of it
    // belongs to it.
    bool reaches(const Button& button) const;
    static bool reaches(const std::vector<UiNode>& nodes, const Button& button);
    // The topmost key layer on screen that takes presses; none in free play.
    static KeyLayer* topLayer(const std::vector<UiNode>& nodes);
    // The topmost raycast target at a screen point.
    static SceneObject* topAt(const std::vector<UiNode>& nodes, Vector2 at);
    // The object that takes a press at a screen point (a button, field or slider), if any.
    static SceneObject* pressTargetAt(const std::vector<UiNode>& nodes, Vector2 at);
    // The button the keyboard's focus ring is on, if it is on one a tap could press.
    Button* keyFocus(const std::vector<UiNode>& nodes) const { return keys_.focused(nodes); }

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

    void processPointer(Context& ctx);
    void pointerDown(const std::vector<UiNode>& nodes, SceneObject* hit, Vector2 at);
    void pointerDrag(const std::vector<UiNode>& nodes, Vector2 at);
    void pointerUp(SceneObject* hit, Vector2 at);
    void dragSlider(const std::vector<UiNode>& nodes, Vector2 at);
    void updateHover(SceneObject* hit, Vector2 at);
    void updatePressedLook(SceneObject* hit, bool held);
    // Whether the pointer asks anything of the UI this frame.
    bool pointerActive(Context& ctx) const;
    void findHit(const std::vector<UiNode>& nodes) const;
    void findHitWhenAsked() const;

    Context* ctx_ = nullptr;
    Vector2 lastPointer_;
    // What is under the pointer, once found this frame.
    mutable bool hitFound_ = false;
    mutable bool overControl_ = false;
    mutable Ref<SceneObject> hit_;
    Press press_;
    Ref<Button> pressedLook_;
    std::vector<Ref<PointerTrigger>> hovered_;
    Ref<InputField> focused_;
    KeyboardNavigation keys_;
};

}  // namespace platform
