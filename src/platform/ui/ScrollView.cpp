/*
 * Moves a list's content as it is dragged, flung, scrolled to an offset or sprung back. The offset
 * has no field of its own: it is the content's anchoredPosition.y, which offset() reads and
 * place() writes. During a drag dragTo() moves the content while update() tracks its speed in
 * velocity_; after endDrag() update() hands over to settle(), which starts from that speed.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Context.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {
// How quickly the tracked speed follows the finger (per second).
constexpr float VELOCITY_FOLLOW = 10;
// Closer to an end than this (canvas units), a spring back has arrived.
constexpr float SETTLED = 0.01f;
}  // namespace

RectTransform* ScrollView::contentRect() const {
    if (RectTransform* c = content.get()) return c;
    for (const char* path : {"Content", "Viewport/Content"}) {
        if (SceneObject* o = object().findChild(path)) return o->get<RectTransform>();
    }
    return nullptr;
}

float ScrollView::offset() const {
    RectTransform* c = contentRect();
    return c ? c->anchoredPosition.y : 0;
}

float ScrollView::windowHeight() const {
    auto* own = object().get<RectTransform>();
    auto size = own ? own->size() : std::nullopt;
    return size ? size->y : 0;
}

float ScrollView::maxOffset() const {
    RectTransform* c = contentRect();
    auto contentSize = c ? c->size() : std::nullopt;
    float window = windowHeight();
    if (!contentSize || window <= 0) return 0;
    return std::max(0.0f, contentSize->y - window);
}

void ScrollView::place(float units) {
    if (RectTransform* c = contentRect()) c->anchoredPosition.y = units;
}

void ScrollView::setOffset(float units) {
    // Without this the next update() would glide on from the new place.
    velocity_ = 0;
    place(Mathf::clamp(units, 0, maxOffset()));
}

void ScrollView::reveal(SceneObject& obj) {
    auto window = UiTree::nodeOf(object());
    auto shown = UiTree::nodeOf(obj);
    if (!window || !shown || window->scale.y == 0) return;
    Rect w = window->screenBounds(), o = shown->screenBounds();
    // Screen pixels grow downwards; the offset grows as the content moves up.
    float below = (o.y + o.height) - (w.y + w.height), above = w.y - o.y;
    // The bottom edge goes first, so an object past both edges is lined up at its bottom. With a
    // window from 100 to 500 and an object from 480 to 540, this is 40 pixels, or 20 units at
    // scale 2.
    float pixels = below > 0 ? below : (above > 0 ? -above : 0);
    if (pixels != 0) setOffset(offset() + pixels / std::abs(window->scale.y));
}

ScrollView* ScrollView::around(SceneObject* obj) {
    for (; obj; obj = obj->transform().parent() ? &obj->transform().parent()->object() : nullptr) {
        if (ScrollView* list = UiTree::usable<ScrollView>(*obj)) return list;
    }
    return nullptr;
}

void ScrollView::beginDrag() {
    dragging_ = true;
    velocity_ = 0;
    // The first speed is measured from here; an older offset would read as a sudden jump.
    lastOffset_ = offset();
}

void ScrollView::dragTo(float units) {
    float top = maxOffset(), window = windowHeight();
    if (units < 0) units = rubber(units, window);
    if (units > top) units = top + rubber(units - top, window);
    place(units);
}

void ScrollView::endDrag() {
    dragging_ = false;
}

float ScrollView::rubber(float over, float window) {
    if (window <= 0) return 0;
    // Follows about 0.55 of the pull at first, then less and less, and stays below the window's
    // height: with a window of 400, a pull of 100 moves the content about 48.
    float stretched = (1 - 1 / (std::abs(over) * 0.55f / window + 1)) * window;
    return over < 0 ? -stretched : stretched;
}

void ScrollView::update() {
    float dt = context().time().deltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        trackVelocity(dt);
    } else {
        settle(dt);
    }
}

void ScrollView::trackVelocity(float dt) {
    float now = offset();
    float speed = (now - lastOffset_) / dt;
    // Smoothed over frames, so a finger that rests before letting go brings the speed down again
    // and does not fling the list.
    velocity_ = Mathf::lerp(velocity_, speed, dt * VELOCITY_FOLLOW);
    lastOffset_ = now;
}

// Past an end the content springs back; inside it glides on, slowing down.
void ScrollView::settle(float dt) {
    float now = offset();
    float end = Mathf::clamp(now, 0, maxOffset());
    if (now != end) {
        now = Mathf::smoothDamp(now, end, velocity_, elasticity, dt);
        if (std::abs(now - end) < SETTLED) {
            now = end;
            velocity_ = 0;
        }
    } else if (velocity_ != 0) {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000
        // falls to 135 in a second. A glide may run past an end; the next frame then springs it
        // back.
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_) < MIN_SPEED) velocity_ = 0;
        now += velocity_ * dt;
    } else {
        return;
    }
    place(now);
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = 0;
}

}  // namespace platform
