/*
 * Links coroutines into chains that the scheduler can suspend and resume as one task. Awaiting a
 * routine hands it the parent's task and jumps into it; its end jumps back to the parent. A timed
 * wait records on the task what to wait for and which coroutine to resume.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A root routine has no continuation, so control returns to whoever resumed it.
    if (p.continuation) return p.continuation;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().task = parent.promise().task;
    h_.promise().continuation = parent;
    return h_;
}

void Routine::await_resume() const {
    // Passes a fault in the awaited routine on to the awaiting one.
    if (h_ && h_.promise().exception) std::rethrow_exception(h_.promise().exception);
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineTask* task = h.promise().task;
    const GameTime& time = task->scheduler->time();
    task->wait = wait;
    // Until here wakeTime is a duration: waitSeconds(2) at time 10 wakes at 12.
    if (wait.kind == RoutineWait::Kind::Seconds) task->wait.wakeTime = time.time() + wait.wakeTime;
    task->wait.frame = time.frameCount();
    task->resumePoint = h;
}

WaitAwaiter waitSeconds(double seconds) {
    return {{RoutineWait::Kind::Seconds, seconds, 0, {}}};
}
WaitAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, 0, {}}};
}
WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, 0, std::move(predicate)}};
}
WaitAwaiter endOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, 0, {}}};
}

}  // namespace platform
