#include "ui/DialogManager.h"

#include <utility>

#include "platform/core/Context.h"
#include "ui/DialogUI.h"

DialogManager::Param DialogManager::createParam() {
    return Param{};
}

void DialogManager::add(Param param) {
    task.push_back(std::move(param));
}

DialogUI* DialogManager::window() const {
    platform::SceneObject* obj = ui.get();
    return obj ? obj->get<DialogUI>() : nullptr;
}

bool DialogManager::press(const std::string& label) const {
    DialogUI* dialog = window();
    return dialog && dialog->press(label);
}

void DialogManager::awake() {
    if (!context().templates().has(TEMPLATE_PATH)) {
        context().log().error(std::string("template not found: ") + TEMPLATE_PATH);
    }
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
