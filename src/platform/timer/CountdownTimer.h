#pragma once
#include <cstdint>

#include "platform/timer/HandlerList.h"

namespace platform {

class Context;
class GameTime;
class TimerManager;

// A countdown on game time, owned by one object for its whole life and started again as
// often as it likes.
//
// start(delay, step) reports the full delay to the elapsed handlers, then every step the
// time left after one more step; when that would be 0 or less it reports 0 and fires the
// finished handlers. So the end comes after the smallest whole number of steps covering the
// delay: 7.3 s with a step of 1 ends after 8 s, 7 s after 7 s. Steps under 0.1 s count as
// 0.1 s; a delay of 0 or less reports 0 and finishes at its first report.
//
// The first report comes in the timer phase of the frame start() is called in (or of the
// next frame when called after that phase), so handlers subscribed right after start() hear
// it. Time counts from the moment of start(). Handlers may unsubscribe themselves or others,
// and start() or stop() the timer, from inside a call. A timer must not be destroyed by its
// own handlers.
class CountdownTimer {
public:
    // A token names one subscription, to unsubscribe it later.
    struct Token {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    static constexpr float MIN_STEP = 0.1f;

    // Joins the timers of the current run.
    CountdownTimer();
    explicit CountdownTimer(Context& context);
    ~CountdownTimer();
    CountdownTimer(const CountdownTimer&) = delete;
    CountdownTimer& operator=(const CountdownTimer&) = delete;

    // Stops a running countdown, if any, and starts a new one.
    void start(float delay, float step);
    // Ends the countdown without finishing: no further reports, no finished call.
    void stop();
    bool running() const { return state_ != State::Idle; }

    // Handlers are bound to their owner: one whose owner has died is dropped, never called.
    Token subscribeElapsed(Callback<float> handler);
    void unsubscribeElapsed(Token token);
    Token subscribeFinished(Callback<> handler);
    void unsubscribeFinished(Token token);

    // One frame of game time; called by the timer manager.
    void tick(float dt);

private:
    enum class State { Idle, Starting, Counting };
    // Reports the full delay (or finishes a countdown of nothing).
    void begin();
    void step();
    void finish();
    // False when a handler restarted or stopped the countdown.
    bool same(uint64_t run) const { return run_ == run; }

    TimerManager& manager_;
    const GameTime& time_;
    State state_ = State::Idle;
    double delay_ = 0;
    double step_ = MIN_STEP;
    int64_t steps_ = 0;
    double banked_ = 0;
    int64_t startFrame_ = 0;
    uint64_t run_ = 0;
    uint64_t nextToken_ = 1;
    HandlerList<float> elapsed_;
    HandlerList<> finished_;
};

}  // namespace platform
