#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A vertical scroll container: its own rectangle is the window and clips what lies below it;
// the content hangs from the window's top (anchor and pivot at the top) and is dragged up and
// down. As on a phone, a drag past either end stretches with growing resistance and springs
// back when let go, and a flung list glides on and slows down.
class ScrollView : public Component {
public:
    Ref<RectTransform> content;  // none: the descendant "Content" or "Viewport/Content"
    // The share of a glide's speed left after one second.
    float decelerationRate = 0.135f;
    // About how long the content takes to spring back inside after a pull past an end (s).
    float elasticity = 0.1f;
    // Below this speed (canvas units a second) a glide stops.
    static constexpr float MIN_SPEED = 1;

    // How far the content is scrolled up, in canvas units (0: its top at the window's top);
    // outside 0..maxOffset() while stretched past an end.
    float offset() const;
    // Scrolls to an offset, kept between 0 and maxOffset(); any glide stops.
    void setOffset(float units);
    // Scrolls as little as brings the object below the content wholly into the window.
    void reveal(SceneObject& obj);
    // The nearest scroll view on or above the object, none outside any list.
    static ScrollView* around(SceneObject* obj);
    // The height of the content that does not fit in the window.
    float maxOffset() const;
    // The window's own height in canvas units.
    float windowHeight() const;
    // Canvas units a second, positive when the content moves up.
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // A finger on the list: it holds still under the finger, follows the offset the finger
    // asks for (beyond the ends less and less), and on release glides on with the finger's
    // speed.
    void beginDrag();
    void dragTo(float units);
    void endDrag();

    void update() override;
    void onDisable() override;

private:
    RectTransform* contentRect() const;
    void place(float units);
    // How far a pull of `over` units past an end moves the content.
    static float rubber(float over, float window);
    void trackVelocity(float dt);
    void settle(float dt);

    bool dragging_ = false;
    float velocity_ = 0;
    float lastOffset_ = 0;
};

}  // namespace platform
