#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Fault.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// Sums of 1/60 steps fall a hair short of the decimal they should reach.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_)
        t->root.destroy();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = Ref<Component>(&owner);
    task->root = routine.release();
    task->scheduler = this;
    if (!task->root) return {};
    task->root.promise().task = task.get();
    task->resumePoint = task->root;
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    // A routine runs at once up to its first wait, so its first steps happen in its caller's frame.
    resume(ref);
    RoutineHandle handle{ref.id};
    prune();
    return handle;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id == handle.id) t->killed = true;
    }
    prune();
}

void RoutineScheduler::stopOwner(const Component& owner) {
    for (auto& t : tasks_) {
        if (t->owner.get() == &owner) t->killed = true;
    }
    prune();
}

bool RoutineScheduler::ready(const RoutineTask& t, bool endOfFrame) const {
    using K = RoutineWait::Kind;
    if (endOfFrame) return t.wait.kind == K::EndOfFrame;
    switch (t.wait.kind) {
        case K::Seconds:
            return time_.time() + TIME_EPSILON >= t.wait.wakeTime;
        case K::NextFrame:
            return time_.frameCount() > t.wait.frame;
        case K::Until:
            return t.wait.predicate();
        default:
            return false;
    }
}

void RoutineScheduler::resume(RoutineTask& t) {
    t.wait = {};
    t.running = true;
    t.resumePoint.resume();
    t.running = false;
    if (t.root.done()) {
        t.killed = true;
        // The routine's fault ends the routine, not the frame.
        if (auto e = t.root.promise().exception) {
            if (Component* owner = t.owner.get())
                Fault::report(*owner, "routine", e);
            else
                Fault::report(nullptr, "routine", e);
        }
    }
}

void RoutineScheduler::resumeWhere(bool endOfFrame) {
    {
        struct Guard {
            int& depth;
            explicit Guard(int& d) : depth(d) { ++depth; }
            ~Guard() { --depth; }
        } guard(depth_);
        size_t n = tasks_.size();
        for (size_t i = 0; i < n; ++i) {
            RoutineTask& t = *tasks_[i];
            if (t.killed) continue;
            Component* owner = t.owner.get();
            if (!owner || !owner->object().activeInHierarchy()) {
                t.killed = true;
                continue;
            }
            if (ready(t, endOfFrame)) resume(t);
        }
    }
    prune();
}

void RoutineScheduler::prune() {
    // Inside a pass the task list must not shift under the loop.
    if (depth_ > 0) return;
    // A routine that stops itself is freed once it has suspended.
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) {
        if (!t->killed || t->running) return false;
        t->root.destroy();
        return true;
    });
}

}  // namespace platform
