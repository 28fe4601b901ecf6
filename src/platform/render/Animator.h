#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimatorState.h"

namespace platform {

// Plays frame animations on the sprite renderer of its object. The first state added is the
// default one; named triggers switch to other states (from any state).
class Animator : public Component {
public:
    // Playback speed: 1 is the states' own frame rate, 0 holds the frame; negative reads as 0.
    float speed = 1;

    void addState(AnimatorState state);
    void addTrigger(const std::string& trigger, const std::string& state);

    // Switches to the trigger's state from its first frame; a trigger for the looping state
    // already playing changes nothing. Unknown triggers are logged.
    void setTrigger(const std::string& trigger);
    // Starts a state from its first frame; false for an unknown state.
    bool play(const std::string& state);

    // The name of the state playing; empty before any state is added.
    std::string currentState() const;
    int frameIndex() const { return frame_; }
    const Sprite* currentSprite() const;

    void awake() override;
    void update() override;

private:
    const AnimatorState* state() const;
    void show();

    std::vector<AnimatorState> states_;
    std::map<std::string, std::string> triggers_;
    size_t current_ = 0;
    double clock_ = 0;  // seconds of the state played so far, at speed 1
    int frame_ = 0;
    bool awake_ = false;
};

}  // namespace platform
