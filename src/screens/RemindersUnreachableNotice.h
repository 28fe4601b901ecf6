#pragma once
#include <string>

class DialogManager;

// Tells the player, once per data folder, that reminders cannot reach this desktop while the
// game is closed (no service manager answers), instead of leaving it to a log line.
class RemindersUnreachableNotice {
public:
    static inline const std::string TOLD_KEY{"reminders_unreachable_told"};

    // Queues the dialog when the device's scheduler is known not to reach outside the game and the
    // player was not told yet; true when it did.
    static bool tellOnce(DialogManager& dialogs);
};
