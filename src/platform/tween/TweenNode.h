#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

// One animation on a timeline of its own: a delay, then its content played once per loop.
// Positions are absolute on that timeline, so time left over at the end of a loop or of a
// step carries into the next one and nothing drifts however the frames fall.
//
// A node is either a root, played by the tween manager, or a step of a sequence, moved by
// its sequence; the playback controls act on roots only.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    explicit TweenNode(Ease ease) : ease_(ease) {}
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    void setEase(Ease ease) { ease_ = ease; }
    void setDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    // A count below 0 loops forever; 0 counts as 1.
    void setLoops(int count, LoopType type);
    void setTarget(const TweenTarget& target) { target_ = target; }
    void setId(std::string id) { id_ = std::move(id); }
    void setOnComplete(Callback<> fn) { onComplete_ = std::move(fn); }

    const TweenTarget& target() const { return target_; }
    const std::string& id() const { return id_; }
    bool endless() const { return loops_ < 0; }
    // One loop of the content, and the whole timeline (infinite for endless loops).
    virtual double loopLength() const = 0;
    double totalLength() const;
    double position() const { return position_; }
    // Whether the content has been drawn (its start values read) at least once.
    bool entered() const { return entered_; }
    // False once anything it animates has been destroyed.
    virtual bool alive() const { return target_.alive(); }

    // Moves to t on this timeline and sets the animated values; true when this move reached
    // the end. Stops early once root is halted (killed, or asked to complete).
    bool moveTo(double t, const TweenNode& root);
    void fireComplete();

    // Playback of a root: one frame's time. The frame a tween is made in adds nothing, so it
    // lasts its whole duration of game time from the moment it was made.
    void advance(float dt, int64_t frame);
    void pause() { paused_ = true; }
    void play() { paused_ = false; }
    void kill(bool complete);
    bool isActive() const { return phase_ == Phase::Active; }
    bool isPlaying() const { return isActive() && !paused_; }
    bool halted() const { return phase_ == Phase::Killed || completeRequested_; }
    void setBornFrame(int64_t frame) { bornFrame_ = frame; }

    // A step belongs to one sequence for good.
    bool nested() const { return nested_; }
    void setParent(const std::shared_ptr<TweenNode>& parent);
    // The root this node plays under; none once that root is gone.
    std::shared_ptr<const TweenNode> root() const;

protected:
    // Draws the content at pos (already eased) within one loop, 0 to loopLength().
    virtual void render(double pos, const TweenNode& root) = 0;

private:
    enum class Phase { Active, Completed, Killed };
    struct Place {
        int64_t loop;
        double local;
    };
    Place locate(double sinceDelay) const;
    void renderLoop(int64_t loop, double local, const TweenNode& root);
    void keepEndlessSmall();
    void jumpToEnd();
    void finishNow();
    void complete();

    Ease ease_;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenTarget target_;
    std::string id_;
    Callback<> onComplete_;

    double position_ = 0;
    int64_t loop_ = 0;
    bool entered_ = false;
    bool atEnd_ = false;

    Phase phase_ = Phase::Active;
    bool paused_ = false;
    int64_t bornFrame_ = 0;
    bool moving_ = false;
    bool completeRequested_ = false;
    bool nested_ = false;
    std::weak_ptr<TweenNode> parent_;
};

}  // namespace platform
