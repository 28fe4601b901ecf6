#pragma once
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace platform {

// Steps placed on one timeline: each starts at its own offset and may overlap others.
// Moving forward visits the steps in start order, moving backward (a back-and-forth loop, a
// restart) in reverse, so when several steps animate one value the right one wins. Each
// step reads its start values when the sequence first reaches it.
class SequenceNode : public TweenNode {
public:
    SequenceNode() : TweenNode(Ease::Linear) {}

    // Places a step at the end / with the last placed one / at a time of its own.
    void append(std::shared_ptr<TweenNode> step);
    void join(std::shared_ptr<TweenNode> step);
    void insert(double at, std::shared_ptr<TweenNode> step);
    void appendInterval(double seconds);
    void prependInterval(double seconds);

    double loopLength() const override { return length_; }
    bool alive() const override;

protected:
    void render(double pos, const TweenNode& root) override;

private:
    struct Step {
        double start;
        std::shared_ptr<TweenNode> node;
    };
    // False when root was halted by a callback on the way.
    bool visit(Step& step, double pos, const TweenNode& root);

    std::vector<Step> steps_;
    double length_ = 0;
    double lastStart_ = 0;
    double cursor_ = 0;
};

}  // namespace platform
