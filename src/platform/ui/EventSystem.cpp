/*
 * Runs the pointer and the keyboard against the UI. process() runs once a frame: when the pointer
 * has something to do, it collects the nodes, finds the hit, updates hover and takes the press
 * through down, drag and up; then the focused field and the keyboard navigation get the keys.
 * press_ carries one press from down to up, and hit_ is cached for the frame, filled on demand
 * when the pointer was idle. Hit tests read the node list from its end, so they rely on it being
 * in drawing order.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

SceneObject* parentOf(SceneObject* obj) {
    Transform* parent = obj->transform().parent();
    return parent ? &parent->object() : nullptr;
}

// The nearest T on the object or above it.
template <class T>
T* findUp(SceneObject* obj) {
    for (; obj; obj = parentOf(obj)) {
        if (T* c = UiTree::usable<T>(*obj)) return c;
    }
    return nullptr;
}

// The nearest object on or above that takes presses. A widget that is not interactable still
// takes the press, so nothing below it reacts.
SceneObject* pressTargetOf(SceneObject* obj) {
    for (; obj; obj = parentOf(obj)) {
        if (UiTree::usable<Button>(*obj) || UiTree::usable<InputField>(*obj) || UiTree::usable<Slider>(*obj))
            return obj;
    }
    return nullptr;
}

bool isWithin(SceneObject* obj, SceneObject* ancestor) {
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent()) {
        if (&t->object() == ancestor) return true;
    }
    return false;
}

const UiNode* nodeOf(const std::vector<UiNode>& nodes, const SceneObject* obj) {
    for (const UiNode& n : nodes) {
        if (n.object == obj) return &n;
    }
    return nullptr;
}

// The topmost raycast target under the point: the last drawn of the highest canvas.
SceneObject* raycast(const std::vector<UiNode>& nodes, Vector2 at) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksRaycasts || !it->contains(at)) continue;
        for (Graphic* g : it->object->getAll<Graphic>()) {
            if (g->raycastTarget && g->isActiveAndEnabled()) return it->object;
        }
    }
    return nullptr;
}

}  // namespace

void EventSystem::process(Context& ctx) {
    ctx_ = &ctx;
    hitFound_ = false;
    if (pointerActive(ctx)) processPointer(ctx);
    lastPointer_ = ctx.input().pointerPosition();
    // Read before the field handles its keys: Enter ends the editing in there, and the navigation
    // still has to learn that this frame's keys went to a field.
    bool typing = focused_.get() != nullptr;
    if (InputField* field = focused_.get()) field->handleKeyboard(ctx.input());
    keys_.process(ctx, typing);
}

bool EventSystem::reaches(const Button& button) const {
    if (!ctx_) return false;
    return reaches(UiTree::collect(*ctx_), button);
}

bool EventSystem::reaches(const std::vector<UiNode>& nodes, const Button& button) {
    if (!button.isActiveAndEnabled() || !button.interactable()) return false;
    const UiNode* node = nodeOf(nodes, &button.object());
    if (!node) return false;
    // Tests the middle of the visible part, not of the whole button: of one spanning x -40 to 60
    // in a view starting at 0, 0 to 60 shows and the test is made at x 30.
    Rect shown = node->screenBounds();
    if (node->clip) shown = intersect(shown, *node->clip);
    // Off the screen (a panel sliding in or out) no finger can press it.
    if (node->canvas) shown = intersect(shown, node->canvas->viewRect());
    if (shown.width <= 0 || shown.height <= 0) return false;
    // Another widget drawn over that point, or lying between the hit and the button in the tree,
    // makes this false.
    return pressTargetAt(nodes, shown.center()) == &button.object();
}

SceneObject* EventSystem::topAt(const std::vector<UiNode>& nodes, Vector2 at) {
    return raycast(nodes, at);
}

SceneObject* EventSystem::pressTargetAt(const std::vector<UiNode>& nodes, Vector2 at) {
    return pressTargetOf(raycast(nodes, at));
}

KeyLayer* EventSystem::topLayer(const std::vector<UiNode>& nodes) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        KeyLayer* layer = UiTree::usable<KeyLayer>(*it->object);
        if (layer && it->blocksRaycasts) return layer;
    }
    return nullptr;
}

void EventSystem::processPointer(Context& ctx) {
    const Input& input = ctx.input();
    Vector2 at = input.pointerPosition();
    std::vector<UiNode> nodes = UiTree::collect(ctx);
    findHit(nodes);
    SceneObject* hit = hit_.get();
    updateHover(hit, at);
    // Down, drag and up are tested in turn, so a press and release within one frame still make a
    // click, and the drag step sees the release position too.
    if (input.pointerDown()) pointerDown(nodes, hit, at);
    if (press_.active && (input.pointerHeld() || input.pointerUp())) pointerDrag(nodes, at);
    if (input.pointerUp() && press_.active) pointerUp(hit, at);
    // Runs after pointerUp() has emptied press_, so a release takes the pressed look off in the
    // same frame.
    updatePressedLook(hit, input.pointerHeld());
}

bool EventSystem::pointerActive(Context& ctx) const {
    const Input& input = ctx.input();
    if (input.pointerDown() || input.pointerHeld() || input.pointerUp() ||
        input.pointerPosition() != lastPointer_)
        return true;
    // A resting pointer still enters what comes under it, if anything listens for that.
    auto hears = [](const PointerTrigger& t) {
        return !t.onPointerEnter.empty() || !t.onPointerExit.empty();
    };
    return press_.active || pressedLook_ || ctx.scene().findOf<PointerTrigger>(hears);
}

void EventSystem::findHit(const std::vector<UiNode>& nodes) const {
    SceneObject* hit = raycast(nodes, ctx_->input().pointerPosition());
    hit_ = hit;
    // Kept apart from hit_, which can come back empty later in the frame if the object is
    // destroyed.
    overControl_ = hit != nullptr;
    hitFound_ = true;
}

void EventSystem::findHitWhenAsked() const {
    if (!hitFound_ && ctx_) findHit(UiTree::collect(*ctx_));
}

bool EventSystem::pointerOverAnyControl() const {
    findHitWhenAsked();
    return overControl_;
}

SceneObject* EventSystem::objectUnderPointer() const {
    findHitWhenAsked();
    return hit_.get();
}

InputField* EventSystem::activeInputField(Context& ctx) const {
    if (InputField* field = focused_.get()) return field;
    for (InputField* field : ctx.scene().findAllOf<InputField>()) {
        if (field->enabled() && field->interactable) return field;
    }
    return nullptr;
}

void EventSystem::focus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    // Set before the callbacks, since focusChanged() refreshes the field and that asks the event
    // system who has the focus. One of old and field is not null here, as two nulls are equal and
    // returned above.
    focused_ = field;
    if (old) old->focusChanged(false);
    (field ? field : old)->context().backend().setTextInput(field != nullptr);
    if (field) field->focusChanged(true);
}

void EventSystem::pointerDown(const std::vector<UiNode>& nodes, SceneObject* hit, Vector2 at) {
    keys_.clearFocus();
    press_ = Press{};
    press_.active = true;
    press_.from = at;
    press_.target = pressTargetOf(hit);
    press_.trigger = findUp<PointerTrigger>(hit);
    press_.scroll = findUp<ScrollView>(hit);
    // A finger on a gliding list holds it where it is.
    if (ScrollView* scroll = press_.scroll.get()) {
        scroll->beginDrag();
        press_.scrollFrom = scroll->offset();
    }
    if (PointerTrigger* trigger = press_.trigger.get()) trigger->onPointerDown.invoke(at);

    SceneObject* target = press_.target.get();
    InputField* field = target ? UiTree::usable<InputField>(*target) : nullptr;
    // A press on anything but an interactable field ends the current editing.
    focus(field && field->interactable ? field : nullptr);
    dragSlider(nodes, at);
}

void EventSystem::pointerDrag(const std::vector<UiNode>& nodes, Vector2 at) {
    ScrollView* scroll = press_.scroll.get();
    // Once set, dragging stays on until the release, so moving back within the threshold doesn't
    // make it a click again. Exactly 10 pixels is not yet a drag.
    if (scroll && !press_.dragging && Vector2::distance(at, press_.from) > DRAG_THRESHOLD)
        press_.dragging = true;
    if (scroll && press_.dragging) {
        if (const UiNode* node = nodeOf(nodes, &scroll->object()); node && node->scale.y != 0) {
            // Measured from where the press began, not from the last frame, so small steps don't
            // add up errors: a starting offset of 100, a move from y 500 to 440 and a scale of 2
            // give 130.
            scroll->dragTo(press_.scrollFrom + (press_.from.y - at.y) / node->scale.y);
        }
    }
    dragSlider(nodes, at);
}

void EventSystem::dragSlider(const std::vector<UiNode>& nodes, Vector2 at) {
    SceneObject* target = press_.target.get();
    Slider* slider = target ? UiTree::usable<Slider>(*target) : nullptr;
    if (!slider || !slider->interactable) return;
    if (const UiNode* node = nodeOf(nodes, target)) slider->setFromScreen(*node, at);
}

void EventSystem::pointerUp(SceneObject* hit, Vector2 at) {
    // The press is over before any listener runs; the steps below work from the copy.
    Press done = press_;
    press_ = Press{};
    if (PointerTrigger* trigger = done.trigger.get()) trigger->onPointerUp.invoke(at);
    if (ScrollView* scroll = done.scroll.get()) scroll->endDrag();
    SceneObject* target = done.target.get();
    Button* button = target ? UiTree::usable<Button>(*target) : nullptr;
    // Clicks when the release is on the button or on a child such as its caption; a drag of the
    // list it sits in cancels the click.
    if (button && !done.dragging && isWithin(hit, target)) button->press();
}

void EventSystem::updateHover(SceneObject* hit, Vector2 at) {
    std::vector<PointerTrigger*> now;
    // Triggers above the hit count as hovered too, so moving between two children of one trigger
    // sends it neither exit nor enter.
    for (SceneObject* obj = hit; obj; obj = parentOf(obj)) {
        if (PointerTrigger* t = UiTree::usable<PointerTrigger>(*obj)) now.push_back(t);
    }
    std::vector<Ref<PointerTrigger>> before;
    before.swap(hovered_);
    for (PointerTrigger* t : now)
        hovered_.emplace_back(t);
    for (const Ref<PointerTrigger>& old : before) {
        PointerTrigger* t = old.get();
        if (t && std::find(now.begin(), now.end(), t) == now.end()) t->onPointerExit.invoke(at);
    }
    for (PointerTrigger* t : now) {
        bool was = std::any_of(before.begin(), before.end(),
                               [t](const Ref<PointerTrigger>& r) { return r.get() == t; });
        if (!was) t->onPointerEnter.invoke(at);
    }
}

void EventSystem::updatePressedLook(SceneObject* hit, bool held) {
    SceneObject* target = press_.active ? press_.target.get() : nullptr;
    Button* look = target ? UiTree::usable<Button>(*target) : nullptr;
    // Sliding off the button lifts the look but keeps the press, so sliding back on restores it.
    // Once a drag has begun, the look stays off until the release.
    if (look && (!held || press_.dragging || !isWithin(hit, target))) look = nullptr;
    Button* before = pressedLook_.get();
    if (before && before != look) before->setPressedLook(false);
    if (look) look->setPressedLook(true);
    pressedLook_ = look;
}

}  // namespace platform
