#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fresh.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
}  // namespace platform

class LayoutManager;

// A decoration in the tank: its drawing order, depth shade and idle animation, and in the
// layout mode its selection by touch, its pulsing highlight and its dragging within the tank.
class LayoutObject : public platform::Component {
public:
    static constexpr const char* FOCUS_TEMPLATE = "Prefabs/Items/Focus";
    // How far a decoration may be dragged, in world units.
    static constexpr float MAX_X = 3;
    static constexpr float MAX_Y = 5;
    static constexpr float HIGHLIGHT_SECONDS = 1;

    // The selection frame; it carries Focus.
    std::string focusTemplate = FOCUS_TEMPLATE;
    platform::Ref<platform::SceneObject> focusInst;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Ref<LayoutManager> layoutManager;
    platform::Vector3 _mousePrevPosition;

    int sortingOrder() const;
    void setSortingOrder(int order);
    // The idle animation of a preset of the item master; an unknown preset adds none.
    void setLayoutAnimation(int animation_type);
    // The depth shade: the colour (i, i, i, 1).
    void setOrderBlurColor(float i);
    void onFocusLayoutObject(const platform::Notification& n);
    // What a tap on it does in the layout mode (the keyboard's way to select it).
    void tap();
    // Moves it by delta, kept within the tank's bounds.
    void moveBy(platform::Vector3 delta);

    void awake() override;
    void update() override;

private:
    bool _pressStartsHere() const;
    void _onPointerDown();
    void _onPointerDrag();
    void _onPointerUp();
    platform::Vector3 _pointerWorld() const;
    static bool _inLayoutMode();
    void _highlightOn();
    void _highlightOff();
    void _addFrame();

    // The press under way began on this decoration; a copy starts without one.
    platform::Fresh<bool> pressed_;
};
