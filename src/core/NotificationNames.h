/*
 * Gives each notification name one constant for posters and observers to share, so a misspelt name
 * fails to compile instead of going unheard.
 */
#pragma once
#include "platform/notify/NotificationName.h"

// Every notification of the game, posted and observed only by these names.
namespace Notifications {

using platform::NotificationName;

// Posted by GameService::start() before it sets the play state to NONE.
inline constexpr NotificationName BOOT{"onBoot"};
// Posted by GameService::onGrow() for a dead animal, but not during WAIT.
inline constexpr NotificationName DIE{"onDie"};
// Posted by GrowModel after its values change, and only in play state NONE.
inline constexpr NotificationName GROW{"onGrow"};
inline constexpr NotificationName CLEAN{"onClean"};
inline constexpr NotificationName GESTURE{"onGesture"};
inline constexpr NotificationName GAIN_POINT{"onGainPoint"};
inline constexpr NotificationName CHANGE_POINT{"onChangePoint"};
inline constexpr NotificationName ADD_ITEM{"onAddItem"};
inline constexpr NotificationName CHANGE_ITEM{"onChangeItem"};
inline constexpr NotificationName GET_GOODS{"onGetGoods"};
inline constexpr NotificationName LAYOUT_MODE{"onLayoutMode"};
inline constexpr NotificationName LAYOUT_ITEM{"onLayoutItem"};
inline constexpr NotificationName FOCUS_LAYOUT_OBJECT{"onFocusLayoutObject"};
inline constexpr NotificationName FOCUS_MOUSE_UP{"onFocusMouseUp"};
inline constexpr NotificationName NAME_CHANGED{"onNameChanged"};
inline constexpr NotificationName CHANGE_SETTING_MODEL{"onChangeSettingModel"};
inline constexpr NotificationName SERVER_NOTIFY_MODEL{"onServerNotifyModel"};

}  // namespace Notifications
