#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "points/BonusAnimalManager.h"

class PointModel;
namespace Pelk {
class TickerManager;
}

// A visitor crossing the tank. The first single tap on it pays: 1 point for a fish, 3 for the
// rare crab.
class BonusAnimal : public platform::Component {
public:
    static constexpr int NORMAL_POINT = 1;
    static constexpr int RARE_POINT = 3;
    static constexpr float FULLSCREEN_DELAY_SEC = 1.5f;
    static constexpr int FULLSCREEN_PER = 50;
    // The child that carries the visitor's tag.
    static constexpr const char* LABEL = "Label";

    platform::Ref<PointModel> pointModel;
    platform::Ref<Pelk::TickerManager> tickerManager;
    bool is_tapped = false;
    BonusAnimalManager::RANK rank = BonusAnimalManager::RANK::NORMAL;

    void start() override;
    void onGesture(const platform::Notification& n);

private:
    bool _isMyTap(const platform::Notification& n) const;
    // A ticker line with the points, then the points.
    void _pay(int points, const char* message);
    void _clearLabel();
    platform::Routine _showFullscreen();
};
