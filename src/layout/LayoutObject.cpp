/*
 * Turns pointer input on a decoration into selection, dragging and a pulsing highlight. update()
 * follows one press from start to release: the press asks the layout manager to select this
 * object, holding moves it, and letting go posts a notification that brings up the sort panel. The
 * selection itself lives in the manager, and each decoration compares itself with it when told of
 * a change. The sprite's colour is shared by the depth shade and the highlight pulse, so whichever
 * wrote last shows.
 */
#include "layout/LayoutObject.h"

#include <algorithm>
#include <optional>

#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "layout/Anago.h"
#include "layout/Focus.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"
#include "platform/math/Mathf.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindSway.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"

namespace {

enum class Effect { JELLY, SWAY };

struct IdlePreset {
    int animation_type;
    Effect effect;
    float amount;
    float speed;
    std::optional<Anago::TYPE> eel;
};

// Looked up by animation_type. For example, 12 gives a sway of amount 4 and speed 0.5 plus an
// Anago of type GOMA, while 4 matches no row and adds nothing.
constexpr IdlePreset IDLE_PRESETS[] = {
    {1, Effect::JELLY, 2, 0.15f, std::nullopt},       {2, Effect::SWAY, 2.4f, 0.7f, std::nullopt},
    {3, Effect::SWAY, 4, 0.1f, std::nullopt},         {10, Effect::JELLY, 1.5f, 0.1f, std::nullopt},
    {11, Effect::JELLY, 1.5f, 0.1f, std::nullopt},    {12, Effect::SWAY, 4, 0.5f, Anago::TYPE::GOMA},
    {13, Effect::SWAY, 4, 0.5f, Anago::TYPE::YELLOW},
};

constexpr platform::Color HIGHLIGHT_GREY{0.5f, 0.5f, 0.5f, 1};

template <class E>
void addEffect(platform::SceneObject& obj, float amount, float speed) {
    obj.add<E>([=](E& e) {
        e.amount = amount;
        e.speed = speed;
    });
}

}  // namespace

void LayoutObject::awake() {
    spriteRenderer = platform::Ref<platform::SpriteRenderer>(object().get<platform::SpriteRenderer>());
    observe(Notifications::FOCUS_LAYOUT_OBJECT, &LayoutObject::onFocusLayoutObject);
}

int LayoutObject::sortingOrder() const {
    return spriteRenderer ? spriteRenderer->sortingOrder : 0;
}

void LayoutObject::setSortingOrder(int order) {
    if (spriteRenderer) spriteRenderer->sortingOrder = order;
}

void LayoutObject::setLayoutAnimation(int animation_type) {
    const IdlePreset* preset =
        std::find_if(std::begin(IDLE_PRESETS), std::end(IDLE_PRESETS),
                     [&](const IdlePreset& p) { return p.animation_type == animation_type; });
    if (preset == std::end(IDLE_PRESETS)) return;
    if (preset->effect == Effect::JELLY) {
        addEffect<platform::JellyWobble>(object(), preset->amount, preset->speed);
    } else {
        addEffect<platform::WindSway>(object(), preset->amount, preset->speed);
    }
    if (!preset->eel) return;
    Anago::TYPE kind = *preset->eel;
    // AnimalType and param.type get the same kind and must stay in step.
    object().add<Anago>([kind](Anago& eel) {
        eel.AnimalType = kind;
        eel.param.type = kind;
    });
}

void LayoutObject::setOrderBlurColor(float i) {
    if (spriteRenderer) spriteRenderer->color = {i, i, i, 1};
}

// All decorations receive the same notification, so a single post takes the highlight off the old
// selection and puts it on the new one. With nothing selected, each goes dark.
void LayoutObject::onFocusLayoutObject(const platform::Notification&) {
    if (layoutManager && layoutManager->getFocusLayoutObject() == &object()) {
        _highlightOn();
    } else {
        _highlightOff();
    }
}

void LayoutObject::_highlightOn() {
    if (!spriteRenderer) return;
    // The notification also comes when the selection has not changed; the check keeps a second
    // frame from being stacked on the first.
    if (!focusInst) _addFrame();
    // A pulse paused by an earlier selection is dropped, not left waiting.
    context().tweens().kill(*spriteRenderer);
    // Starts from white, replacing the depth shade, so the pulse swings between white and half
    // grey. With HIGHLIGHT_SECONDS at 1, there and back takes two seconds.
    spriteRenderer->color = platform::Color::white();
    platform::Tween::color(*spriteRenderer, HIGHLIGHT_GREY, HIGHLIGHT_SECONDS)
        .setLoops(-1, platform::LoopType::Yoyo);
}

void LayoutObject::_addFrame() {
    platform::SceneObject* frame = context().instantiate(focusTemplate);
    if (!frame) return;
    auto* collider = object().get<platform::BoxCollider2D>();
    // The frame takes the size of the touch area; without a collider or a Focus it keeps the
    // template's size.
    if (Focus* focus = frame->get<Focus>(); focus && collider) focus->setSize(collider->size);
    frame->transform().setParent(&transform());
    focusInst = platform::Ref<platform::SceneObject>(frame);
}

// The colour stays where the pulse stopped; the next depth shading sets it again.
void LayoutObject::_highlightOff() {
    if (platform::SceneObject* frame = focusInst.get()) context().scene().destroy(*frame);
    focusInst.reset();
    if (spriteRenderer) context().tweens().pause(*spriteRenderer);
}

void LayoutObject::update() {
    const platform::Input& input = context().input();
    if (input.pointerDown() && _pressStartsHere()) {
        *pressed_ = true;
        _onPointerDown();
        return;
    }
    // Only the decoration the press began on goes on, so a drag continues even when the pointer
    // slips off its collider.
    if (!*pressed_) return;
    if (input.pointerUp()) {
        *pressed_ = false;
        _onPointerUp();
    } else if (input.pointerHeld()) {
        _onPointerDrag();
    }
}

// A press on an on-screen control stays with the control, even over a decoration.
bool LayoutObject::_pressStartsHere() const {
    platform::Context& ctx = context();
    if (ctx.events().pointerOverAnyControl()) return false;
    platform::Vector3 at = _pointerWorld();
    platform::BoxCollider2D* hit = ctx.physics().overlapPoint({at.x, at.y});
    // overlapPoint yields a single collider, so of several overlapping decorations just one takes
    // the press.
    return hit && &hit->object() == &object();
}

void LayoutObject::_onPointerDown() {
    if (!_inLayoutMode() || !layoutManager || layoutManager->state != LayoutManager::State::NONE) return;
    // A press never takes the selection from another decoration; that one must be let go first.
    if (!layoutManager->getFocusLayoutObject()) {
        platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::LAYOUT_ITEM);
        layoutManager->setFocusLayoutObject(&object());
    }
    // Also taken when this one is already selected, or a second drag would jump by the distance
    // between the two presses.
    _mousePrevPosition = _pointerWorld();
}

void LayoutObject::_onPointerDrag() {
    if (!_inLayoutMode() || !layoutManager || layoutManager->getFocusLayoutObject() != &object()) return;
    platform::Vector3 now = _pointerWorld();
    moveBy(now - _mousePrevPosition);
    _mousePrevPosition = now;
}

void LayoutObject::moveBy(platform::Vector3 delta) {
    platform::Vector3 moved = transform().position() + delta;
    transform().setPosition(
        {platform::Mathf::clamp(moved.x, -MAX_X, MAX_X), platform::Mathf::clamp(moved.y, -MAX_Y, MAX_Y), 0});
}

void LayoutObject::tap() {
    _onPointerDown();
    _onPointerUp();
}

void LayoutObject::_onPointerUp() {
    // Posted even if another decoration is the selected one; the listener looks up the selection
    // itself.
    if (_inLayoutMode())
        platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::FOCUS_MOUSE_UP);
}

platform::Vector3 LayoutObject::_pointerWorld() const {
    platform::Camera* camera = platform::Camera::main(context());
    return camera ? camera->screenToWorldPoint(context().input().pointerPosition()) : platform::Vector3{};
}

bool LayoutObject::_inLayoutMode() {
    return PlayState::layout_state() == PlayState::LAYOUT_STATE::EDIT;
}
