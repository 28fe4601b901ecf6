/*
 * Keeps steps sorted by start time and turns one position on the sequence into a position for each
 * step. Placing a step goes through insert(), which maintains length_, the end of the latest step
 * or pause, and lastStart_, where join() places the next one. render() takes its direction from
 * cursor_, the previous position, and visit() moves a single step. When a callback halts the root,
 * the walk ends at once.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

namespace platform {

void SequenceNode::append(std::shared_ptr<TweenNode> step) {
    insert(length_, std::move(step));
}

void SequenceNode::join(std::shared_ptr<TweenNode> step) {
    insert(lastStart_, std::move(step));
}

void SequenceNode::insert(double at, std::shared_ptr<TweenNode> step) {
    at = std::max(at, 0.0);
    // An endless step would never let the sequence end: it plays one loop here.
    if (step->endless()) step->setLoops(1, LoopType::Restart);
    step->setParent(shared_from_this());
    // Only a step that sticks out adds length: in a sequence of 2 s, a 1 s step at 0.5 leaves it
    // at 2, and one at 1.5 makes it 2.5. An endless step has to be cut to one loop before this
    // sum.
    length_ = std::max(length_, at + step->totalLength());
    lastStart_ = at;
    // Goes behind steps with the same start, so among joined steps the one placed last also writes
    // last when moving forward.
    auto after = std::upper_bound(steps_.begin(), steps_.end(), at,
                                  [](double t, const Step& s) { return t < s.start; });
    steps_.insert(after, Step{at, std::move(step)});
}

void SequenceNode::appendInterval(double seconds) {
    // Taken before the length grows, so a join() after a pause starts together with the pause.
    lastStart_ = length_;
    length_ += std::max(seconds, 0.0);
}

void SequenceNode::prependInterval(double seconds) {
    seconds = std::max(seconds, 0.0);
    // Shifting all starts equally keeps the steps sorted.
    for (Step& s : steps_)
        s.start += seconds;
    length_ += seconds;
    lastStart_ += seconds;
}

bool SequenceNode::alive() const {
    return TweenNode::alive() &&
           std::all_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.node->alive(); });
}

void SequenceNode::render(double pos, const TweenNode& root) {
    const bool forward = pos >= cursor_;
    cursor_ = pos;
    if (forward) {
        for (Step& s : steps_) {
            if (pos < s.start) break;
            if (!visit(s, pos, root)) return;
        }
    } else {
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
            // Steps never reached are skipped, so moving backward does not make them read start
            // values.
            if (it->node->entered() && !visit(*it, pos, root)) return;
        }
    }
}

bool SequenceNode::visit(Step& step, double pos, const TweenNode& root) {
    TweenNode& node = *step.node;
    // For a step of 1 s starting at 2, pos 2.4 gives 0.4 and pos 5 gives 1, so a step passed over
    // in one long frame still lands on its end.
    double t = std::clamp(pos - step.start, 0.0, node.totalLength());
    // A step at rest (done, or not reached again) keeps its values: a later step may own them.
    if (node.entered() && t == node.position()) return true;
    if (node.moveTo(t, root) && !root.halted()) node.fireComplete();
    return !root.halted();
}

}  // namespace platform
