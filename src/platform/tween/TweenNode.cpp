#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

void TweenNode::setLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
}

void TweenNode::setParent(const std::shared_ptr<TweenNode>& parent) {
    parent_ = parent;
    nested_ = true;
}

double TweenNode::totalLength() const {
    double d = loopLength();
    if (d <= 0) return delay_;
    if (endless()) return std::numeric_limits<double>::infinity();
    return delay_ + loops_ * d;
}

std::shared_ptr<const TweenNode> TweenNode::root() const {
    std::shared_ptr<const TweenNode> node = shared_from_this();
    while (node->nested_) {
        node = node->parent_.lock();
        if (!node) return nullptr;
    }
    return node;
}

bool TweenNode::moveTo(double t, const TweenNode& root) {
    const double total = totalLength();
    const bool wasAtEnd = atEnd_;
    position_ = std::clamp(t, 0.0, total);
    atEnd_ = position_ >= total;
    if (position_ < delay_) {
        // Rewound into its delay by a looping sequence: back to the start values.
        if (entered_) renderLoop(0, 0, root);
        return false;
    }
    entered_ = true;
    Place place = locate(position_ - delay_);
    if (place.loop > loop_) {
        // Close the loop we were in before starting the next one.
        renderLoop(loop_, loopLength(), root);
        if (root.halted()) return false;
        if (loopType_ == LoopType::Restart) renderLoop(place.loop, 0, root);
    }
    loop_ = place.loop;
    if (root.halted()) return false;
    renderLoop(loop_, place.local, root);
    keepEndlessSmall();
    return !wasAtEnd && atEnd_;
}

TweenNode::Place TweenNode::locate(double sinceDelay) const {
    double d = loopLength();
    if (d <= 0) return {0, 0};
    if (!endless() && sinceDelay >= loops_ * d) return {loops_ - 1, d};
    auto loop = static_cast<int64_t>(std::floor(sinceDelay / d));
    return {loop, std::clamp(sinceDelay - static_cast<double>(loop) * d, 0.0, d)};
}

void TweenNode::renderLoop(int64_t loop, double local, const TweenNode& root) {
    double d = loopLength();
    bool backward = loopType_ == LoopType::Yoyo && loop % 2 != 0;
    double pos = backward ? d - local : local;
    if (d <= 0) {
        render(0, root);
    } else if (ease_ == Ease::Linear) {
        // Kept in double: a sequence's steps start on the exact times they were placed at.
        render(pos, root);
    } else {
        render(evaluate(ease_, static_cast<float>(pos / d)) * d, root);
    }
}

// Endless loops drop whole back-and-forth pairs so the position stays precise for hours.
void TweenNode::keepEndlessSmall() {
    if (!endless() || loop_ < 2) return;
    int64_t pairs = loop_ / 2;
    position_ = std::max(delay_, position_ - static_cast<double>(pairs) * 2 * loopLength());
    loop_ -= pairs * 2;
}

void TweenNode::fireComplete() {
    // A copy: the callback may replace the tween's own callback or drop the last handle.
    Callback<> fn = onComplete_;
    fn();
}

void TweenNode::advance(float dt, int64_t frame) {
    if (!isActive() || nested_) return;
    if (!alive()) {
        phase_ = Phase::Killed;
        return;
    }
    if (paused_ || frame <= bornFrame_) return;
    moving_ = true;
    bool ended = moveTo(position_ + dt, *this);
    moving_ = false;
    if (completeRequested_) {
        finishNow();
    } else if (ended && isActive()) {
        complete();
    }
}

void TweenNode::kill(bool completeIt) {
    if (!isActive() || nested_) return;
    if (!completeIt) {
        phase_ = Phase::Killed;
    } else if (moving_) {
        // Asked from a callback of its own steps: finish once the current move unwinds.
        completeRequested_ = true;
    } else {
        finishNow();
    }
}

void TweenNode::finishNow() {
    completeRequested_ = false;
    if (!isActive()) return;
    if (!alive()) {
        phase_ = Phase::Killed;
        return;
    }
    moving_ = true;
    jumpToEnd();
    moving_ = false;
    completeRequested_ = false;
    if (isActive()) complete();
}

// An endless tween ends at the end of the loop it is in.
void TweenNode::jumpToEnd() {
    if (!endless()) {
        moveTo(totalLength(), *this);
        return;
    }
    entered_ = true;
    renderLoop(loop_, loopLength(), *this);
}

void TweenNode::complete() {
    phase_ = Phase::Completed;
    fireComplete();
}

}  // namespace platform
