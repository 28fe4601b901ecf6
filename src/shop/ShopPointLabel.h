#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PointModel;

// The balance in the shop's header, so a player sees what they can afford.
class ShopPointLabel : public platform::Component {
public:
    platform::Ref<PointModel> pointModel;

    void awake() override;
    void onEnable() override;
    void onChangePoint(const platform::Notification& n);

private:
    void _render();
};
