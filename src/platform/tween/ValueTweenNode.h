#pragma once
#include <functional>

#include "platform/tween/TweenNode.h"

namespace platform {

// A tween of one value: it reads its start value when it first moves and from then on
// sets start + (end - start) × eased progress. The value itself lives behind two calls.
class ValueTweenNode : public TweenNode {
public:
    // capture reads the start value; apply sets the value for an eased progress, which the
    // back and elastic curves take below 0 and above 1.
    ValueTweenNode(float duration, std::function<void()> capture, std::function<void(float)> apply);

    double loopLength() const override { return duration_; }

protected:
    void render(double pos, const TweenNode& root) override;

private:
    double duration_;
    std::function<void()> capture_;
    std::function<void(float)> apply_;
    bool captured_ = false;
};

}  // namespace platform
