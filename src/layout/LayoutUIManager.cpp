/*
 * Links the layout mode's buttons to the layout manager, which holds the selection and does the
 * storing. awake() finds the panels and gives each button below them one of two handlers, which
 * choose the action by the button object's name. The sort panel follows notifications: a change of
 * selection hides it, and a release with something selected shows it on the free side and saves.
 * The canvases must be set before awake(), since the views are looked up only there.
 */
#include "layout/LayoutUIManager.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/ChildComponent.h"
#include "core/NotificationNames.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AudioControlService.h"
#include "services/ad/ADService.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

using platform::SceneObject;

namespace {

platform::Ref<SceneObject> ref(SceneObject* obj) {
    return platform::Ref<SceneObject>(obj);
}

}  // namespace

void LayoutUIManager::awake() {
    // Must come before the wiring: it fills layoutMenuView and sortContainer, and _wireButtons
    // silently skips a null root.
    _findViews();
    _listen();
    _wireButtons(layoutMenuView.get(), &LayoutUIManager::onClickButton);
    // The sort panel needs its own handler because "BackButton" there means one step back in the
    // drawing order, while in the menu it closes the shop.
    _wireButtons(sortContainer.get(), &LayoutUIManager::onClickSortButton);
    // The menu panel's back button closes the shop; the item panel's only goes back to the menu.
    if (SceneObject* menu = menuCanvas.get())
        _wireButtons(menu->findChild("View/HeadContainer/BackButton"), &LayoutUIManager::onClickButton);
    _registerDump();
}

// Below the canvases the scene hands it.
void LayoutUIManager::_findViews() {
    layoutMenuView = ref(canvas ? canvas->findChild("LayoutMenuView") : nullptr);
    sortContainer = ref(sortCanvas ? sortCanvas->findChild("Container") : nullptr);
    menuHeaderText = childComponent<platform::Text>(menuCanvas.get(), "View/HeadContainer/HeaderText");
    itemHeaderText = childComponent<platform::Text>(itemCanvas.get(), "View/HeadContainer/HeaderText");
    // Only logged: awake() carries on, and the missing panel's buttons are simply not wired.
    if (!layoutMenuView || !sortContainer)
        context().log().error("LayoutUIManager: the layout menu or sort panel is missing");
}

void LayoutUIManager::_listen() {
    observe(Notifications::CHANGE_POINT, &LayoutUIManager::onChangePoint);
    observe(Notifications::FOCUS_LAYOUT_OBJECT, &LayoutUIManager::onFocusLayoutObject);
    observe(Notifications::FOCUS_MOUSE_UP, &LayoutUIManager::onFocusMouseUp);
}

// Every button below root hands itself to the handler.
void LayoutUIManager::_wireButtons(SceneObject* root, void (LayoutUIManager::*handler)(SceneObject&)) {
    if (!root) return;
    // The root is checked as well as its children, so a lone button can be passed as its own root,
    // as awake() does with the shop's back button.
    if (auto* button = root->get<platform::Button>())
        button->onClick.add({*this, [this, handler](SceneObject& b) { (this->*handler)(b); }});
    for (platform::Transform* child : root->transform().children())
        _wireButtons(&child->object(), handler);
}

// The names must match those in the scene; a button with an unknown name does nothing here.
void LayoutUIManager::onClickButton(SceneObject& button) {
    const std::string& name = button.name();
    AudioControlService& audio = AudioControlService::Instance();
    if (name == "SaveButton") {
        audio.playSe("one23", 1);
        // Clearing the selection first removes the frame and hides the sort panel before the tank
        // is stored and the mode is left.
        _clearFocus();
        if (layoutManager) layoutManager->save();
        // The save has already run, so the arrangement is handed over for storing even if the
        // switch fails.
        if (!switchLayoutMode(false))
            context().log().error("LayoutUIManager: no main screen to leave the layout mode");
        BrellAD::ADService::Instance().showInterstitial(INTERSTITIAL_CHANCE);
    } else if (name == "UndoButton") {
        audio.playSe("one26", 1);
        _askRemoveAll();
    } else if (name == "ShopButton") {
        audio.playSe("Menu3A", 1);
        _clearFocus();
        // While the state is SHOP, decorations ignore presses, so no new selection can be made by
        // touch until the back button sets NONE again.
        if (layoutManager) layoutManager->setState(LayoutManager::State::SHOP);
        if (layoutManager) layoutManager->save();
    } else if (name == "BackButton") {
        audio.playSe("Menu3A", 1);
        _clearFocus();
        if (layoutManager) layoutManager->setState(LayoutManager::State::NONE);
    }
}

void LayoutUIManager::_askRemoveAll() {
    if (!dialogManager) return;
    dialogManager->ask(std::nullopt, StringManager::Instance().get("MESSAGE_REMOVE_ITEMS_DIALOG"),
                       {*this, [this](const std::string& answer) {
                            // Any answer other than OK leaves the tank as it is. The manager is
                            // checked again here because the answer may come after it has gone.
                            if (answer == DialogManager::OK && layoutManager)
                                layoutManager->removeDecorationItems();
                        }});
}

// The four sorting buttons leave the panel open, so moves can be repeated, and they do not save.
// DeleteButton and OkButton close the panel, which stores the result.
void LayoutUIManager::onClickSortButton(SceneObject& button) {
    const std::string& name = button.name();
    AudioControlService& audio = AudioControlService::Instance();
    if (name == "MostFrontButton" || name == "MostBackButton") {
        audio.playSe("button35", 1);
        _sortSelected(name == "MostFrontButton" ? SortMove::MOST_FRONT : SortMove::MOST_BACK);
    } else if (name == "FrontButton" || name == "BackButton") {
        audio.playSe("button34", 1);
        _sortSelected(name == "FrontButton" ? SortMove::FRONT : SortMove::BACK);
    } else if (name == "DeleteButton") {
        audio.playSe("one26", 1);
        // Has to run before the panel closes, because closing clears the selection this step
        // reads.
        _deleteSelected();
        _closeSortPanel();
    } else if (name == "OkButton") {
        audio.playSe("Menu3A", 1);
        _closeSortPanel();
    }
}

void LayoutUIManager::_sortSelected(SortMove move) {
    // With nothing selected the button has made its sound but changes no order.
    SceneObject* selected = layoutManager ? layoutManager->getFocusLayoutObject() : nullptr;
    if (selected) layoutManager->sort(*selected, move);
}

// It disappears at once and is stored as not placed by the save that follows.
void LayoutUIManager::_deleteSelected() {
    if (SceneObject* selected = layoutManager ? layoutManager->getFocusLayoutObject() : nullptr)
        selected->setActive(false);
}

// The common end of deleting and confirming: hides the panel, drops the selection, then writes
// positions, orders and removals in one save.
void LayoutUIManager::_closeSortPanel() {
    if (SceneObject* panel = sortContainer.get()) panel->setActive(false);
    _clearFocus();
    if (layoutManager) layoutManager->save();
}

void LayoutUIManager::_clearFocus() {
    if (layoutManager) layoutManager->setFocusLayoutObject(nullptr);
}

void LayoutUIManager::onChangePoint(const platform::Notification&) {}

// The press that selects a decoration hides the panel, and the release brings it back placed for
// that decoration. Dragging one that is already selected posts no new selection, so the panel
// stays up meanwhile.
void LayoutUIManager::onFocusLayoutObject(const platform::Notification&) {
    if (SceneObject* panel = sortContainer.get()) panel->setActive(false);
}

void LayoutUIManager::onFocusMouseUp(const platform::Notification&) {
    // A release may arrive with nothing selected, for instance while the shop is open; then no
    // panel appears and nothing is saved.
    if (!layoutManager || !layoutManager->getFocusLayoutObject()) return;
    _showSortPanel();
    // Saving at each release stores a dragged position without waiting for the OK button.
    layoutManager->save();
}

// On the side of the screen away from the decoration, so it never covers it.
void LayoutUIManager::_showSortPanel() {
    SceneObject* panel = sortContainer.get();
    auto* rect = panel ? panel->get<platform::RectTransform>() : nullptr;
    platform::Camera* camera = platform::Camera::main(context());
    if (!rect || !camera) return;
    panel->setActive(true);
    // The sign may be left over from the last showing, so the distance is taken first and the side
    // chosen anew. With x at -200, a decoration at viewport x 0.7 gives -200 and one at 0.3 gives
    // 200; exactly 0.5 counts as the left half.
    float x = std::abs(rect->anchoredPosition.x);
    // The caller must have made sure that something is selected; onFocusMouseUp does.
    platform::Vector3 at = layoutManager->getFocusLayoutObject()->transform().position();
    if (camera->worldToViewportPoint(at).x > 0.5f) x = -x;
    rect->anchoredPosition.x = x;
}

void LayoutUIManager::_registerDump() {
    context().dumpFields().add("layout", {*this, [this](nlohmann::json& out) { _writeDump(out); }});
}

// Works with any part absent: no manager gives state 0 and a null focus, no panel gives sort_x 0.
// The two flags are false as well when a parent of the view is inactive.
void LayoutUIManager::_writeDump(nlohmann::json& out) const {
    SceneObject* focus = layoutManager ? layoutManager->getFocusLayoutObject() : nullptr;
    SceneObject* panel = sortContainer.get();
    auto* rect = panel ? panel->get<platform::RectTransform>() : nullptr;
    out = {{"state", layoutManager ? static_cast<int>(layoutManager->state) : 0},
           {"focus", focus ? nlohmann::json(focus->name()) : nlohmann::json(nullptr)},
           {"menu", layoutMenuView && layoutMenuView->activeInHierarchy()},
           {"sort_panel", panel && panel->activeInHierarchy()},
           {"sort_x", rect ? rect->anchoredPosition.x : 0.0f}};
}
