#pragma once
#include <string>

namespace Brell {

// Reminders by delay: turns "in so many minutes" into a moment for the scheduler.
class LocalPushWrapper {
public:
    struct Notification {
        std::string title;
        std::string message;
        int minutes = 0;  // from now
    };

    static Notification create() { return {}; }
    // Uses the app's channel and cancels every reminder scheduled before.
    static void clear();
    // Fires n.minutes from now, or when the quiet hours end if it would fall inside them.
    static void setNotification(const Notification& n);
};

}  // namespace Brell
