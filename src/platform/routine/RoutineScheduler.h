/*
 * Keeps the started routines and resumes those whose wait is over, in two phases per frame.
 * Starting runs a routine to its first wait; stopping only marks it, and pruning frees it later. A
 * routine whose owner is gone or inactive is ended, not paused.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/time/GameTime.h"

namespace platform {

class Component;

struct RoutineTask {
    uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle root;
    // The innermost suspended coroutine, which differs from root while root awaits another
    // routine.
    std::coroutine_handle<> resumePoint;
    RoutineWait wait;
    bool running = false;
    bool killed = false;
    class RoutineScheduler* scheduler = nullptr;
};

// Runs the routines of a run once per frame, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopOwner(const Component& owner);

    // The frame's routine phase and its end-of-frame phase.
    void tick() { resumeWhere(false); }
    void tickEndOfFrame() { resumeWhere(true); }

    size_t count() const { return tasks_.size(); }
    const GameTime& time() const { return time_; }

private:
    void resumeWhere(bool endOfFrame);
    bool ready(const RoutineTask& t, bool endOfFrame) const;
    void resume(RoutineTask& t);
    void prune();

    const GameTime& time_;
    // Held by pointer because promises keep the task's address while this list grows.
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    // Above zero during a pass, when prune leaves the list alone.
    int depth_ = 0;
};

}  // namespace platform
