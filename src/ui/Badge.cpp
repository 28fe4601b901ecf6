/*
 * Shows a count in a child object, which awake() looks up and setBadge() then switches on or off.
 */
#include "ui/Badge.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/ui/Text.h"

void Badge::awake() {
    badge = platform::Ref<platform::SceneObject>(object().findChild(BADGE));
    text = platform::Ref<platform::Text>(badge ? badge->getInChild<platform::Text>(TEXT) : nullptr);
}

void Badge::setBadge(int n) {
    if (!badge) {
        if (n == 0) context().log().warn("Badge is nothing: " + object().name());
        return;
    }
    badge->setActive(n != 0);
    // The label is optional: without it the bubble still appears. Negative counts are shown as
    // they are.
    if (n != 0 && text) text->text = std::to_string(n);
}
