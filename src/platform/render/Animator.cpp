/*
 * Advances one current state by elapsed time and copies its current frame to the object's
 * SpriteRenderer. Triggers only map to state names; play() does the actual switch and resets the
 * clock, and update() also uses it to chain to a following state. Before awake() a switch is
 * remembered but not shown.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Context.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void Animator::addState(AnimatorState state) {
    states_.push_back(std::move(state));
}

void Animator::addTrigger(const std::string& trigger, const std::string& state) {
    triggers_[trigger] = state;
}

void Animator::setTrigger(const std::string& trigger) {
    auto it = triggers_.find(trigger);
    if (it == triggers_.end()) {
        context().log().warn("animator of " + object().name() + " has no trigger " + trigger);
        return;
    }
    const AnimatorState* now = state();
    // Only a looping state is left running; a trigger for the non-looping state now playing
    // restarts it.
    if (now && now->loop && now->name == it->second) return;
    if (!play(it->second))
        context().log().warn("animator of " + object().name() + " has no state " + it->second);
}

bool Animator::play(const std::string& name) {
    auto it =
        std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == name; });
    if (it == states_.end()) return false;
    current_ = static_cast<size_t>(it - states_.begin());
    clock_ = 0;
    frame_ = 0;
    show();
    return true;
}

const AnimatorState* Animator::state() const {
    // current_ starts at 0, so the first state added plays without a play() call.
    return current_ < states_.size() ? &states_[current_] : nullptr;
}

std::string Animator::currentState() const {
    const AnimatorState* s = state();
    return s ? s->name : std::string();
}

const Sprite* Animator::currentSprite() const {
    const AnimatorState* s = state();
    if (!s || s->frames.empty()) return nullptr;
    return s->frames[static_cast<size_t>(frame_)];
}

void Animator::awake() {
    awake_ = true;
    show();
}

void Animator::update() {
    const AnimatorState* s = state();
    if (!s || s->frames.empty() || s->frameRate <= 0) return;
    clock_ += context().time().deltaTime() * std::max(speed, 0.0f);
    int count = static_cast<int>(s->frames.size());
    // The frame comes from the total time, so a slow update skips frames instead of lagging: 0.3 s
    // at 12 frames a second gives 3, which is frame 0 in a loop of three.
    auto passed = static_cast<int64_t>(std::floor(clock_ * s->frameRate));
    if (s->loop) {
        frame_ = static_cast<int>(passed % count);
    } else if (passed < count) {
        frame_ = static_cast<int>(passed);
    } else if (s->next.empty() || !play(s->next)) {
        // Reached when next is empty or unknown. Otherwise play() in the condition has already
        // switched, and time beyond the last frame is dropped.
        frame_ = count - 1;
    }
    show();
}

void Animator::show() {
    // States may be set up before the component is attached; awake() shows the first frame.
    if (!awake_) return;
    if (auto* renderer = object().get<SpriteRenderer>(); renderer && currentSprite()) {
        renderer->sprite = currentSprite();
    }
}

}  // namespace platform
