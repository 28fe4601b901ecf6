#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/timer/CountdownTimer.h"

namespace platform {
class SceneObject;
}
namespace Pelk {
class TickerManager;
}
class PointModel;

// Now and then sends a visitor across the tank from right to left: mostly a fish that takes its
// time, once in a while a crab that scuttles through near the floor.
class BonusAnimalManager : public platform::Component {
public:
    enum class RANK { NORMAL = 0, RARE = 1 };

    static constexpr const char* BONUS_ANIMAL_TEMPLATE = "Prefabs/BonusAnimal/BonusAnimal";
    static constexpr const char* RARE_SPRITE = "Sprite/crab1";
    // Followed by 1 to NORMAL_KINDS.
    static constexpr const char* NORMAL_SPRITE = "Sprite/fish";
    static constexpr int NORMAL_KINDS = 5;
    static constexpr int RARE_ONE_IN = 5;
    static constexpr float DELAY_MIN = 5;
    static constexpr float DELAY_MAX = 100;
    static constexpr float START_Y_MIN = -2;
    static constexpr float START_Y_MAX = 4;
    static constexpr float END_Y_MIN = -3;
    static constexpr float END_Y_MAX = 4;
    static constexpr float RARE_Y_MIN = -4;
    static constexpr float RARE_Y_MAX = -0.5f;
    static constexpr float RARE_WOBBLE_HEAT = 2.5f;
    static constexpr float RARE_WOBBLE_SPEED = 2.5f;
    static constexpr float RARE_WALK_SEC = 2.5f;
    static constexpr float NORMAL_WALK_SEC = 25;
    static constexpr float WALK_X = -8;

    float delay = 10;  // the current wait in seconds; each wait draws its own
    float step = 1;    // the countdown's tick
    platform::CountdownTimer timer;
    bool is_timer_on = false;
    // Handed on to every visitor.
    platform::Ref<PointModel> pointModel;
    platform::Ref<Pelk::TickerManager> tickerManager;

    void awake() override;
    void update() override;

    // Starts the next wait.
    void appearTimer();
    void OnTimerElapsed(float time_left);
    void OnTimerFinished();

private:
    bool _check() const;
    void _launch();
    // Sets the template up as a rare or an ordinary visitor; the crossing time in seconds.
    float _dress(platform::SceneObject& tmpl, float& y0, float& y1);
    void walk(platform::SceneObject& visitor, float y1, float time);

    platform::CountdownTimer::Token _elapsed;
    platform::CountdownTimer::Token _finished;
};
