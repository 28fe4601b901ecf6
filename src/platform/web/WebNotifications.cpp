/*
 * Keeps each reminder in the schedule book and passes it to the page as a delay from now.
 * Cancelling clears both sides; destruction cancels the page's side.
 */
#include "platform/web/WebNotifications.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/time/DeviceClock.h"

namespace platform::web {

namespace {
// clang-format off
EM_JS(void, page_notify_at, (const char* title, const char* body, double delayMs), {
    Module.marloNotify.at(UTF8ToString(title), UTF8ToString(body), delayMs);
});
EM_JS(void, page_notify_cancel, (), {
    Module.marloNotify.cancel();
});
// clang-format on
}  // namespace

WebNotifications::~WebNotifications() {
    page_notify_cancel();
}

void WebNotifications::send(const std::string& channelId, const Notification& notification) {
    keep({channelId, notification});
    // Converting to double before dividing keeps fractions of a second: 1.5 seconds ahead gives
    // 1500 ms. A moment already past gives a negative value, raised to 0 below.
    double ms = static_cast<double>(notification.fireTicks - now_()) / DeviceClock::TICKS_PER_SECOND * 1000.0;
    page_notify_at(notification.title.c_str(), notification.text.c_str(), std::max(0.0, ms));
}

void WebNotifications::cancelAll() {
    forget();
    page_notify_cancel();
}

}  // namespace platform::web
