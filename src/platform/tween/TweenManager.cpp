/*
 * Holds the root tweens and moves them once per tick, in list order. add stamps a node with the
 * current frame and appends it; tick advances the nodes, then drops those that ended or became
 * steps of a sequence. The pause, play and kill calls differ only in the test and the action they
 * hand to each.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/tween/TweenNode.h"

namespace platform {

TweenManager::~TweenManager() = default;

namespace {
int64_t currentFrame() {
    return Context::current().time().frameCount();
}
}  // namespace

void TweenManager::add(std::shared_ptr<TweenNode> node) {
    // advance does nothing while the frame is not past this stamp: a tween added in frame 100
    // first moves in frame 101.
    node->setBornFrame(currentFrame());
    roots_.push_back(std::move(node));
}

void TweenManager::tick(float dt) {
    const int64_t frame = currentFrame();
    // Tweens made by callbacks land behind n and wait for the next frame.
    const size_t n = roots_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copied pointer, not a reference into roots_: a callback run by advance may add a tween
        // and reallocate the vector.
        std::shared_ptr<TweenNode> node = roots_[i];
        node->advance(dt, frame);
    }
    // Erasing waits until the loop is over, so the indices below n stay valid.
    std::erase_if(roots_, [](const auto& node) { return !node->isActive() || node->nested(); });
}

void TweenManager::each(const std::function<bool(const TweenNode&)>& match,
                        const std::function<void(TweenNode&)>& fn) {
    // Callbacks of completed tweens may add or kill tweens: walk a snapshot.
    std::vector<std::shared_ptr<TweenNode>> snapshot = roots_;
    for (auto& node : snapshot) {
        // Checked right before each call, so a tween that an earlier callback of this walk killed
        // is skipped.
        if (node->isActive() && !node->nested() && match(*node)) fn(*node);
    }
}

void TweenManager::pause(const TweenTarget& target) {
    each([&](const TweenNode& n) { return n.target().matches(target); }, [](TweenNode& n) { n.pause(); });
}

void TweenManager::play(const TweenTarget& target) {
    each([&](const TweenNode& n) { return n.target().matches(target); }, [](TweenNode& n) { n.play(); });
}

void TweenManager::kill(const TweenTarget& target, bool complete) {
    each([&](const TweenNode& n) { return n.target().matches(target); },
         [complete](TweenNode& n) { n.kill(complete); });
}

void TweenManager::pause(const std::string& id) {
    // Tweens without an id hold an empty one; an empty argument must not match them all.
    each([&](const TweenNode& n) { return !id.empty() && n.id() == id; }, [](TweenNode& n) { n.pause(); });
}

void TweenManager::play(const std::string& id) {
    each([&](const TweenNode& n) { return !id.empty() && n.id() == id; }, [](TweenNode& n) { n.play(); });
}

void TweenManager::kill(const std::string& id, bool complete) {
    each([&](const TweenNode& n) { return !id.empty() && n.id() == id; },
         [complete](TweenNode& n) { n.kill(complete); });
}

size_t TweenManager::count() const {
    return static_cast<size_t>(std::count_if(roots_.begin(), roots_.end(),
                                             [](const auto& n) { return n->isActive() && !n->nested(); }));
}

}  // namespace platform
