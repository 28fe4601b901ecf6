#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/timer/CountdownTimer.h"

namespace platform {
class SpriteRenderer;
}

// A garden eel in the sand: now and then it picks a new height and rises or sinks to it frame
// by frame. It moves only in free play, outside the layout mode and after the first-goods
// tutorial; otherwise its waits run on and it holds still.
class Anago : public platform::Component {
public:
    enum class TYPE { YELLOW = 0, GOMA = 1 };

    struct Param {
        TYPE type = TYPE::YELLOW;
        int height = 1;  // the frame it is heading for
    };

    static constexpr const char* YELLOW_PREFIX = "Sprite/anago/yellow_anago";
    static constexpr const char* GOMA_PREFIX = "Sprite/anago/goma_anago";
    static constexpr double STEP_SECONDS = 0.1;

    platform::Ref<platform::SpriteRenderer> sprite;
    Param param;
    // Set by the decoration that adds the eel, before its start step.
    TYPE AnimalType = TYPE::YELLOW;
    int MIN_ANIMATION_NUM = 1;
    int MAX_ANIMATION_NUM = 12;
    int old_height = 0;
    float delay = 2;
    float step = 1;
    platform::CountdownTimer timer;
    bool is_timer_on = false;

    void awake() override;
    void start() override;
    void update() override;

    // The sprite of a frame: the kind's prefix and the number in two digits; empty for an
    // unknown kind.
    std::string _getFileName(int num) const;
    bool _check() const;
    void _heightChangeTimer();
    void OnTimerElapsed(float timeLeft);
    void OnTimerFinished();
    platform::Routine _changeSpriteSlowly();

    // The frame on screen now.
    int shownFrame() const { return shown_; }

private:
    void _show(int frame);
    void _registerDump();

    int shown_ = 0;
    platform::CountdownTimer::Token elapsed_;
    platform::CountdownTimer::Token finished_;
};
