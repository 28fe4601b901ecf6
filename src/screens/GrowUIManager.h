#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ConfigMenu;
class FoodManager;
class MainScreenRewards;
class GrowModel;
class PointModel;
class WaterManager;
namespace Pelk {
class TickerManager;
}
namespace platform {
class SceneObject;
class Slider;
class Text;
}  // namespace platform

// The main screen over the tank: keeps the animal's status and the points current, dispatches
// every press of its buttons, switches between free play, the view mode (nothing but the common
// view over the tank) and the layout mode, and mourns a dead animal before a new one starts.
class GrowUIManager : public platform::Component {
public:
    static constexpr const char* PRESS_SE = "DROP_Designed_mono";
    static constexpr float PRESS_VOLUME = 1;
    static constexpr const char* FOOD_BUTTON = "FoodButton";
    static constexpr const char* CLEAN_BUTTON = "CleanButton";
    static constexpr const char* LAYOUT_BUTTON = "LayoutButton";
    static constexpr const char* VIEW_BUTTON = "ViewButton";
    static constexpr const char* CONFIG_BUTTON = "ConfigButton";
    static constexpr const char* PICTURE_BUTTON = "PictureButton";
    static constexpr const char* AD_BUTTON = "ADButton";
    static constexpr const char* REVIEW_BUTTON = "ReviewButton";
    static constexpr const char* VIEW_MODE_PANEL = "ViewModePanel";
    // Chance in percent of an interstitial when the view mode ends.
    static constexpr int VIEW_MODE_INTERSTITIAL = 50;
    static constexpr const char* EVENT_CHANGE_POINT = "EVENT_CHANGE_POINT";
    // The row's buttons in the order they stand.
    static constexpr std::array<const char*, 8> ROW_BUTTONS = {FOOD_BUTTON, CLEAN_BUTTON,  LAYOUT_BUTTON,
                                                               VIEW_BUTTON, CONFIG_BUTTON, PICTURE_BUTTON,
                                                               AD_BUTTON,   REVIEW_BUTTON};

    platform::Ref<platform::SceneObject> canvas;
    platform::Ref<platform::SceneObject> commonView;
    platform::Ref<platform::SceneObject> statusView;
    platform::Ref<platform::SceneObject> buttonView;
    platform::Ref<platform::SceneObject> viewModePanel;
    platform::Ref<platform::SceneObject> layoutMenuView;
    platform::Ref<platform::SceneObject> sortPanel;
    platform::Ref<platform::Text> nameTextUI;
    platform::Ref<platform::Text> pointTextUI;
    platform::Ref<platform::Text> daysTextUI;
    platform::Ref<platform::Text> sizeTextUI;
    platform::Ref<platform::Text> fullnessTextUI;
    platform::Ref<platform::Text> cleanessTextUI;
    platform::Ref<platform::Slider> fullnessSlider;
    platform::Ref<platform::Slider> cleannessSlider;

    platform::Ref<GrowModel> growModel;
    platform::Ref<PointModel> pointModel;
    platform::Ref<FoodManager> foodManager;
    platform::Ref<WaterManager> waterManager;
    platform::Ref<Pelk::TickerManager> tickerManager;
    platform::Ref<platform::SceneObject> animal;
    // The configuration menu and the reward buttons' work, on this object.
    platform::Ref<ConfigMenu> configMenu;
    platform::Ref<MainScreenRewards> rewards;

    void awake() override;

    void switchLayoutMode(bool is_layout);

    void onGrow(const platform::Notification& n);
    void onChangePoint(const platform::Notification& n);
    void onDie(const platform::Notification& n);

private:
    // When a button takes a press: at any time, in free play, or in free play with no dialog
    // that a new mode would hide.
    enum class Gate { ALWAYS, FREE_PLAY, NEW_MODE };
    struct ButtonAction {
        const char* button;
        Gate gate;
        void (*act)(GrowUIManager&);
    };
    // Each button of the screen with what its press does.
    static const std::array<ButtonAction, 9>& _actions();

    void _findViews();
    void _findLabels();
    void _findModels();
    void _listenToButtons();
    platform::SceneObject* _buttonObject(std::string_view name) const;
    void _press(const ButtonAction& action);
    bool _takes(Gate gate) const;
    void _addDumpFields();

    void _renderStatusView();
    void _beatPoints(int point);
    void _viewMode(bool on);
    void _enterViewMode();
    void _leaveViewMode();
    void _openConfig();
    bool _canOpenMode() const;
    void _onDeadAnswer();
    static void _setActive(const platform::Ref<platform::SceneObject>& obj, bool active);

    // The balance last shown, to tell a gain from the first showing.
    std::optional<int> _shownPoint;
    // The animal taken off the tank while its death is mourned.
    platform::Ref<platform::SceneObject> _mournedAnimal;
};
