/*
 * Shows the player's points, followed by the "POINT" string, in the object's own text: on waking,
 * on enabling and at each CHANGE_POINT.
 */
#include "shop/ShopPointLabel.h"

#include <string>

#include "core/NotificationNames.h"
#include "platform/ui/Text.h"
#include "points/PointModel.h"
#include "ui/StringManager.h"

void ShopPointLabel::awake() {
    observe(Notifications::CHANGE_POINT, &ShopPointLabel::onChangePoint);
    _render();
}

void ShopPointLabel::onEnable() {
    _render();
}

void ShopPointLabel::onChangePoint(const platform::Notification&) {
    _render();
}

// Without a Text or a model the old text stays.
void ShopPointLabel::_render() {
    auto* label = object().get<platform::Text>();
    PointModel* wallet = pointModel.get();
    if (label && wallet)
        label->text = std::to_string(wallet->param.point) + StringManager::Instance().get("POINT");
}
