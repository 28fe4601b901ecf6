#pragma once
#include <optional>
#include <string>

namespace Brell {

// Reminders by delay: turns "in so many minutes" into a moment for the scheduler.
class LocalPushWrapper {
public:
    struct Notification {
        std::string title;
        std::string message;
        int minutes = 0;  // from now
        // Seconds from now after which the reminder means nothing (the animal will have died);
        // the quiet hours never hold it past them.
        std::optional<double> deadlineSeconds;
    };

    static Notification create() { return {}; }
    // Uses the app's channel and cancels every reminder scheduled before.
    static void clear();
    // Fires n.minutes from now, or when the quiet hours end if it would fall inside them (unless
    // that is past its deadline: then when they begin).
    static void setNotification(const Notification& n);
};

}  // namespace Brell
