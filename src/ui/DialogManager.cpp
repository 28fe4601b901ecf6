/*
 * Queues dialog requests and opens them one at a time as DialogUI windows. tell, ask and
 * addExpected all end in add; update takes the newest request once no window is open and nothing
 * covers the canvas, and _doTask builds its window from the template. The ui reference ties it
 * together: while it points to a living window, the rest of the pile waits.
 */
#include "ui/DialogManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/UiTree.h"
#include "ui/DialogUI.h"

namespace {

// With no window the dump holds a JSON null; a window that is still closing is reported like an
// open one.
nlohmann::json windowFields(const DialogUI* window) {
    if (!window) return nullptr;
    return {{"title", window->title()},
            {"message", window->message()},
            {"buttons", window->buttonLabels()},
            {"cancel_index", window->cancelIndex()}};
}

}  // namespace

DialogManager::Param DialogManager::notice(std::optional<std::string> title,
                                           std::optional<std::string> message, Answer answered) {
    Param p;
    p.title = std::move(title);
    p.message = std::move(message);
    p.callback = std::move(answered);
    return p;
}

DialogManager::Param DialogManager::question(std::optional<std::string> title,
                                             std::optional<std::string> message, Answer answered,
                                             std::vector<std::string> answers) {
    Param p = notice(std::move(title), std::move(message), std::move(answered));
    // Counted before answers is moved away, as the moved list can no longer be relied on for its
    // size. OK and CANCEL give 2 - 1 = 1, the second button; an empty list gives -1, no cancel
    // button.
    p.cancel_index = static_cast<int32_t>(answers.size()) - 1;
    p.buttonNames = std::move(answers);
    return p;
}

void DialogManager::tell(std::optional<std::string> title, std::optional<std::string> message,
                         Answer answered) {
    add(notice(std::move(title), std::move(message), std::move(answered)));
}

void DialogManager::ask(std::optional<std::string> title, std::optional<std::string> message,
                        Answer answered) {
    add(question(std::move(title), std::move(message), std::move(answered)));
}

void DialogManager::add(Param param) {
    task.push_back(std::move(param));
}

void DialogManager::addExpected(Param param) {
    // Stops at zero, so a request nobody announced cannot push the count negative and hide a later
    // expect from busy().
    if (expected_ > 0) --expected_;
    add(std::move(param));
}

DialogUI* DialogManager::window() const {
    platform::SceneObject* obj = ui.get();
    return obj ? obj->get<DialogUI>() : nullptr;
}

bool DialogManager::press(const std::string& label) const {
    DialogUI* dialog = window();
    // A closing window has had its answer: its buttons are still drawn but decide nothing.
    return dialog && !dialog->closing() && dialog->press(label);
}

void DialogManager::awake() {
    if (!context().templates().has(TEMPLATE_PATH)) {
        context().log().error(std::string("template not found: ") + TEMPLATE_PATH);
    }
    // Both fields are read when their callback runs, so they show the state of that moment.
    platform::DumpFields& dump = context().dumpFields();
    dump.add("dialog", {*this, [this](nlohmann::json& v) { v = windowFields(window()); }});
    dump.add("dialogs_waiting", {*this, [this](nlohmann::json& v) { v = waitingCount(); }});
}

void DialogManager::update() {
    if (ui || task.empty() || _coveredAbove()) return;
    // Taken from the back: with A, then B added, B opens first and A waits until B's window is
    // gone.
    Param next = std::move(task.back());
    task.pop_back();
    _doTask(std::move(next));
}

// The first "DialogCanvas" in creation order: the top one, above the ticker strips.
platform::SceneObject* DialogManager::_home() const {
    return context().scene().find("DialogCanvas");
}

// A card over the dialogs' canvas (a video playing, an interstitial) holds the next request back
// until it has gone, so that no window opens where nothing can reach it.
bool DialogManager::_coveredAbove() const {
    platform::SceneObject* home = _home();
    auto* own = home ? home->get<platform::Canvas>() : nullptr;
    if (!own) return false;
    for (platform::Canvas* canvas : platform::UiTree::canvases(context())) {
        // Strictly above: with the dialogs at order 10, a canvas at 10 does not hold them back,
        // while one at 11 with a usable KeyLayer does.
        if (canvas->sortOrder > own->sortOrder &&
            platform::UiTree::usable<platform::KeyLayer>(canvas->object()))
            return true;
    }
    return false;
}

void DialogManager::_doTask(Param param) {
    platform::SceneObject* window = context().instantiate(TEMPLATE_PATH);
    if (!window) return;
    DialogUI* dialog = window->get<DialogUI>();
    if (!dialog) {
        // A window that cannot render could never be closed either.
        context().log().error(std::string("no DialogUI on ") + TEMPLATE_PATH);
        context().scene().destroy(*window);
        return;
    }
    // From here window() finds the dialog and update() holds back other requests until the object
    // is destroyed, closing zoom included.
    ui = platform::Ref<platform::SceneObject>(window);
    dialog->render(std::move(param));
    if (platform::SceneObject* canvas = _home()) {
        window->transform().setParent(&canvas->transform());
    }
}
