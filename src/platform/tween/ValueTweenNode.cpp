#include "platform/tween/ValueTweenNode.h"

namespace platform {

ValueTweenNode::ValueTweenNode(float duration, std::function<void()> capture,
                               std::function<void(float)> apply)
    : TweenNode(Ease::OutQuad),
      duration_(duration > 0 ? duration : 0),
      capture_(std::move(capture)),
      apply_(std::move(apply)) {}

void ValueTweenNode::render(double pos, const TweenNode&) {
    // The target may have died in a callback earlier in this frame.
    if (!target().alive()) return;
    if (!captured_) {
        captured_ = true;
        capture_();
    }
    apply_(duration_ > 0 ? static_cast<float>(pos / duration_) : 1.0f);
}

}  // namespace platform
