/*
 * With Size 0.2 the scale climbs to 1.3, then drops to 1.2; back() takes 0.2 whatever Duration is.
 */
#include "ui/UISizeup.h"

#include "platform/tween/Sequence.h"

platform::Sequence UISizeup::out() {
    return platform::Tween::sequence()
        .append(platform::Tween::scale(transform(), 1 + Size * 1.5f, Duration * 0.5f))
        .append(platform::Tween::scale(transform(), 1 + Size, Duration * 0.5f));
}

platform::Tween UISizeup::back() {
    return platform::Tween::scale(transform(), 1, 0.2f);
}
