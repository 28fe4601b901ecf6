#include "ui/DialogManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "ui/DialogUI.h"

namespace {

nlohmann::json windowFields(const DialogUI* window) {
    if (!window) return nullptr;
    return {{"title", window->title()},
            {"message", window->message()},
            {"buttons", window->buttonLabels()},
            {"cancel_index", window->cancelIndex()}};
}

}  // namespace

DialogManager::Param DialogManager::createParam() {
    return Param{};
}

void DialogManager::add(Param param) {
    task.push_back(std::move(param));
}

void DialogManager::addExpected(Param param) {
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
    platform::DumpFields& dump = context().dumpFields();
    dump.add("dialog", {*this, [this](nlohmann::json& v) { v = windowFields(window()); }});
    dump.add("dialogs_waiting", {*this, [this](nlohmann::json& v) { v = waitingCount(); }});
}

void DialogManager::update() {
    if (ui || task.empty()) return;
    Param next = std::move(task.back());
    task.pop_back();
    _doTask(std::move(next));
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
    ui = platform::Ref<platform::SceneObject>(window);
    dialog->render(std::move(param));
    if (platform::SceneObject* canvas = context().scene().find("DialogCanvas")) {
        window->transform().setParent(&canvas->transform());
    }
}
