/*
 * Checks on each update whether the store has given up saving, and shows one localised message
 * when it has.
 */
#include "ui/SaveFailureDialog.h"

#include "platform/core/Context.h"
#include "platform/store/PreferenceStore.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

void SaveFailureDialog::update() {
    if (told_ || !context().prefs().cannotSave()) return;
    auto* dialogs = context().scene().findOf<DialogManager>();
    if (!dialogs) return;
    // Set only once a DialogManager is found, so a scene without one leaves the message for a
    // later update.
    told_ = true;
    auto& strings = StringManager::Instance();
    dialogs->tell(strings.get("SAVE_FAILED_TITLE"), strings.get("SAVE_FAILED_MESSAGE"));
}
