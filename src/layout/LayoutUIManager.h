#pragma once
#include <nlohmann/json_fwd.hpp>

#include "layout/SortMove.h"
#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform
class DialogManager;
class LayoutManager;

// The layout mode's controls: the menu (save and leave, put everything away, the shop) and the
// sort panel of the selected decoration (to the very front, one step front or back, to the very
// back, put away, done), shown on the side of the screen away from the decoration.
class LayoutUIManager : public platform::Component {
public:
    // The chance in percent of an interstitial ad when the player leaves the layout mode.
    static constexpr int INTERSTITIAL_CHANCE = 50;

    platform::Ref<platform::SceneObject> canvas;
    platform::Ref<platform::SceneObject> layoutMenuView;
    platform::Ref<platform::SceneObject> sortCanvas;
    platform::Ref<platform::SceneObject> sortContainer;
    platform::Ref<platform::SceneObject> menuCanvas;
    platform::Ref<platform::SceneObject> itemCanvas;
    platform::Ref<platform::Text> menuHeaderText;
    platform::Ref<platform::Text> itemHeaderText;
    platform::Ref<LayoutManager> layoutManager;
    platform::Ref<DialogManager> dialogManager;
    // The main screen's mode switch, which leaves the layout mode (false); set by the scene,
    // which knows both.
    platform::Callback<bool> switchLayoutMode;

    void awake() override;

    void onClickButton(platform::SceneObject& button);
    void onClickSortButton(platform::SceneObject& button);
    void onChangePoint(const platform::Notification& n);
    void onFocusLayoutObject(const platform::Notification& n);
    void onFocusMouseUp(const platform::Notification& n);

private:
    void _findViews();
    void _listen();
    void _wireButtons(platform::SceneObject* root, void (LayoutUIManager::*handler)(platform::SceneObject&));
    void _clearFocus();
    void _askRemoveAll();
    void _sortSelected(SortMove move);
    void _deleteSelected();
    void _closeSortPanel();
    void _showSortPanel();
    void _registerDump();
    void _writeDump(nlohmann::json& out) const;
};
