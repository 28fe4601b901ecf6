/*
 * Slides a panel between its shown and its away position. open_ changes as soon as a call is
 * accepted, not when the slide ends, so repeating a call during the slide does nothing, while the
 * opposite call takes over.
 */
#include "ui/SlidePanel.h"

#include "platform/core/Context.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

void SlidePanel::open() {
    if (open_) return;
    open_ = true;
    object().setActive(true);
    _slide(shownPosition + awayOffset, shownPosition, false);
}

void SlidePanel::close() {
    if (!open_) return;
    open_ = false;
    _slide(shownPosition, shownPosition + awayOffset, true);
}

void SlidePanel::_slide(platform::Vector2 from, platform::Vector2 to, bool deactivateAtEnd) {
    auto* rect = object().get<platform::RectTransform>();
    if (!rect) return;
    // Ends a slide still running on this rect, which setTarget below ties to it; otherwise two
    // tweens would move the panel, and an unfinished close could deactivate it after it was
    // reopened.
    context().tweens().kill(*rect);
    rect->anchoredPosition = from;
    platform::Tween tween =
        platform::Tween::to([rect] { return rect->anchoredPosition; },
                            [rect](platform::Vector2 v) { rect->anchoredPosition = v; }, to, DURATION)
            .setTarget(*rect);
    if (deactivateAtEnd) tween.onComplete({*this, [this] { object().setActive(false); }});
}
