/*
 * Checks on each update until the store has a set-aside copy and the scene has a DialogManager,
 * then shows one dialog with the copy's path.
 */
#include "ui/UnreadableSaveDialog.h"

#include "platform/core/Context.h"
#include "platform/store/PreferenceStore.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

void UnreadableSaveDialog::update() {
    if (told_) return;
    const auto& copy = context().prefs().setAside();
    auto* dialogs = context().scene().findOf<DialogManager>();
    if (!copy || !dialogs) return;
    told_ = true;
    auto& strings = StringManager::Instance();
    dialogs->tell(strings.get("SAVE_UNREADABLE_TITLE"),
                  strings.get("SAVE_UNREADABLE_MESSAGE", {copy->string()}));
}
