/*
 * Queues a single explanatory dialog when the scheduler does not reach outside the game, and
 * remembers in the save data that it did.
 */
#include "screens/RemindersUnreachableNotice.h"

#include "platform/core/Context.h"
#include "platform/sdk/LocalNotificationScheduler.h"
#include "save/SaveWrapper.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

bool RemindersUnreachableNotice::tellOnce(DialogManager& dialogs) {
    if (platform::Context::current().localNotifications().reachesOutside()) return false;
    if (SaveWrapper::getInt(TOLD_KEY) == 1) return false;
    // Marked when the dialog is queued, not when it is answered, so a second call adds no
    // duplicate.
    SaveWrapper::setInt(TOLD_KEY, 1);
    auto& strings = StringManager::Instance();
    dialogs.tell(strings.get("REMINDERS_UNREACHABLE_TITLE"), strings.get("REMINDERS_UNREACHABLE_MESSAGE"));
    return true;
}
