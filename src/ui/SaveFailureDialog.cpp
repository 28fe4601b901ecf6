/*
 * Checks the store on each update and queues one message when it cannot save. told_ is set only
 * after a DialogManager has been found, so until then later updates try again.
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
    told_ = true;
    auto& strings = StringManager::Instance();
    DialogManager::Param p = DialogManager::createParam();
    p.title = strings.get("SAVE_FAILED_TITLE");
    p.message = strings.get("SAVE_FAILED_MESSAGE");
    dialogs->add(std::move(p));
}
