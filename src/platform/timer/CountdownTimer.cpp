/*
 * Turns frame time into whole countdown steps and reports them to two handler lists. tick() takes
 * a started countdown through begin(), banks each later frame's time and lets step() spend it
 * until finish() goes Idle. Handlers may call start() or stop() during a report, so both change
 * run_, and the code compares it with the number it saw earlier before going on.
 */
#include "platform/timer/CountdownTimer.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/time/GameTime.h"
#include "platform/timer/TimerManager.h"

namespace platform {

namespace {
// Float frame times summed up fall a hair short of a whole step now and then.
constexpr double TIME_SLACK = 1e-5;
// A time left this small (against the step) is rounding, not time: 0.3 s is 3 steps of 0.1.
constexpr double LEFT_SLACK = 1e-4;
}  // namespace

CountdownTimer::CountdownTimer() : CountdownTimer(Context::current()) {}

CountdownTimer::CountdownTimer(Context& context) : manager_(context.timers()), time_(context.time()) {
    manager_.add(*this);
}

CountdownTimer::~CountdownTimer() {
    manager_.remove(*this);
}

void CountdownTimer::start(float delay, float step) {
    ++run_;
    state_ = State::Starting;
    delay_ = delay;
    // The lower bound also lets the loop in tick() end: a step of 0 would never drain the bank.
    step_ = std::max(static_cast<double>(step), static_cast<double>(MIN_STEP));
    steps_ = 0;
    banked_ = 0;
    startFrame_ = time_.frameCount();
}

void CountdownTimer::stop() {
    ++run_;
    state_ = State::Idle;
}

CountdownTimer::Token CountdownTimer::subscribeElapsed(Callback<float> handler) {
    Token token{nextToken_++};
    elapsed_.add(token.id, std::move(handler));
    return token;
}

void CountdownTimer::unsubscribeElapsed(Token token) {
    elapsed_.remove(token.id);
}

CountdownTimer::Token CountdownTimer::subscribeFinished(Callback<> handler) {
    Token token{nextToken_++};
    finished_.add(token.id, std::move(handler));
    return token;
}

void CountdownTimer::unsubscribeFinished(Token token) {
    finished_.remove(token.id);
}

void CountdownTimer::tick(float dt) {
    if (state_ == State::Idle) return;
    const uint64_t run = run_;
    if (state_ == State::Starting) begin();
    // The frame of start() had passed before the countdown began.
    if (!same(run) || time_.frameCount() <= startFrame_) return;
    // One long frame may hold several steps: with a step of 0.1, a dt of 0.35 gives three reports
    // and leaves 0.05 banked.
    banked_ += dt;
    while (state_ == State::Counting && same(run) && banked_ + TIME_SLACK >= step_)
        step();
}

void CountdownTimer::begin() {
    state_ = State::Counting;
    if (delay_ > 0) {
        elapsed_.call(static_cast<float>(delay_));
    } else {
        finish();
    }
}

void CountdownTimer::step() {
    banked_ -= step_;
    ++steps_;
    // Worked out from the step count, so rounding does not pile up. A delay of 7.3 with a step of
    // 1 leaves 0.3 after seven steps and -0.7 after the eighth, which finishes.
    double left = delay_ - static_cast<double>(steps_) * step_;
    if (left <= step_ * LEFT_SLACK) {
        finish();
    } else {
        elapsed_.call(static_cast<float>(left));
    }
}

void CountdownTimer::finish() {
    const uint64_t run = run_;
    elapsed_.call(0);
    if (!same(run)) return;
    // Set before the finished handlers run, so that a start() made by one of them is not
    // overwritten.
    state_ = State::Idle;
    finished_.call();
}

}  // namespace platform
