#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenTarget.h"

namespace platform {

class TweenNode;

// Plays every tween of the run, once per frame, in the order they were made. Time counts
// from the moment a tween is made: the frame it is made in adds nothing (that frame's time
// had passed before), later frames their whole time. Finished tweens are dropped at the end
// of the phase.
//
// The per-target and per-id calls act on tweens that are not steps of a sequence; give a
// sequence its own target or id to reach it.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void tick(float dt);
    void add(std::shared_ptr<TweenNode> node);

    void pause(const TweenTarget& target);
    void play(const TweenTarget& target);
    void kill(const TweenTarget& target, bool complete = false);
    void pause(const std::string& id);
    void play(const std::string& id);
    void kill(const std::string& id, bool complete = false);

    // Tweens still running or paused, steps of sequences not counted.
    size_t count() const;

private:
    void each(const std::function<bool(const TweenNode&)>& match, const std::function<void(TweenNode&)>& fn);

    std::vector<std::shared_ptr<TweenNode>> roots_;
};

}  // namespace platform
