#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Context.h"
#include "platform/timer/CountdownTimer.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

struct Report {
    double at;
    float left;
};

// Owns its timer for life, like the bonus visitors and the garden eels: starts it, then
// subscribes, and unsubscribes both handlers when it finishes.
struct Owner : Component {
    CountdownTimer timer;
    std::vector<Report> reports;
    std::vector<double> finishes;
    CountdownTimer::Token elapsedToken, finishedToken;
    float startDelay = 0, startStep = 1;
    bool startInUpdate = false;

    void begin(float delay, float step) {
        timer.start(delay, step);
        elapsedToken = timer.subscribeElapsed({*this, [this](float left) {
                                                   reports.push_back({now(), left});
                                               }});
        finishedToken = timer.subscribeFinished({*this, [this] {
                                                     finishes.push_back(now());
                                                     timer.unsubscribeElapsed(elapsedToken);
                                                     timer.unsubscribeFinished(finishedToken);
                                                 }});
    }
    void update() override {
        if (!startInUpdate) return;
        startInUpdate = false;
        begin(startDelay, startStep);
    }
    double now() const { return context().time().time(); }
    std::vector<float> lefts() const {
        std::vector<float> out;
        for (const Report& r : reports)
            out.push_back(r.left);
        return out;
    }
};

class CountdownTimerTest : public ::testing::Test {
protected:
    marlo::test::TestContext t;
    Owner& owner = t.ctx().scene().create("owner").add<Owner>();

    void runUntilFinished(float dt = 1.0f / 60) {
        for (int i = 0; i < 100000 && owner.finishes.empty(); ++i)
            t.frames(1, dt);
    }
};

void expectLefts(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4f) << "report " << i;
}

TEST_F(CountdownTimerTest, FinishesAfterTheWholeStepsCoveringTheDelay) {
    struct Case {
        float delay, step, dt;
        double finishAt;
        std::vector<float> lefts;
    };
    const Case cases[] = {
        {7.3f, 1, 1.0f / 60, 8, {7.3f, 6.3f, 5.3f, 4.3f, 3.3f, 2.3f, 1.3f, 0.3f, 0}},
        {7, 1, 1.0f / 60, 7, {7, 6, 5, 4, 3, 2, 1, 0}},
        {0.3f, 0.05f, 1.0f / 60, 0.3, {0.3f, 0.2f, 0.1f, 0}},  // the step is raised to 0.1
        {0.25f, 0, 1.0f / 60, 0.3, {0.25f, 0.15f, 0.05f, 0}},
        {2, 1, 1.0f / 25, 2, {2, 1, 0}},  // frame times that sum a hair short of whole seconds
        {7.3f, 1, 2.5f, 10, {7.3f, 6.3f, 5.3f, 4.3f, 3.3f, 2.3f, 1.3f, 0.3f, 0}},  // several steps a frame
        {0, 1, 1.0f / 60, 1.0 / 60, {0}},  // at its first report, in the next timer phase
    };
    for (const Case& c : cases) {
        owner.reports.clear();
        owner.finishes.clear();
        double start = owner.now();
        owner.begin(c.delay, c.step);
        runUntilFinished(c.dt);
        ASSERT_EQ(owner.finishes.size(), 1u) << "delay " << c.delay;
        // One frame late or early would be 1/60 s off.
        EXPECT_NEAR(owner.finishes[0] - start, c.finishAt, 1e-3) << "delay " << c.delay;
        expectLefts(owner.lefts(), c.lefts);
        EXPECT_FALSE(owner.timer.running());
    }
}

// The game's way: started during a frame, handlers subscribed right after start() hear the
// full delay at once, and the eight seconds count from that frame.
TEST_F(CountdownTimerTest, StartedInUpdateReportsAtOnceAndCountsFromThen) {
    t.frames(10);
    owner.startDelay = 7.3f;
    owner.startInUpdate = true;
    t.frames(1);
    double started = owner.now();
    ASSERT_EQ(owner.reports.size(), 1u);
    EXPECT_EQ(owner.reports[0].at, started);
    EXPECT_FLOAT_EQ(owner.reports[0].left, 7.3f);
    runUntilFinished();
    ASSERT_EQ(owner.finishes.size(), 1u);
    EXPECT_NEAR(owner.finishes[0] - started, 8, 1e-3);
    EXPECT_NEAR(owner.reports[1].at - started, 1, 1e-3);
}

TEST_F(CountdownTimerTest, StartingAgainRestartsTheCountdown) {
    owner.begin(5, 1);
    t.seconds(2.5);
    owner.reports.clear();
    double restarted = owner.now();
    owner.timer.start(3, 1);
    runUntilFinished();
    ASSERT_EQ(owner.finishes.size(), 1u);
    EXPECT_NEAR(owner.finishes[0] - restarted, 3, 1e-3);
    expectLefts(owner.lefts(), {3, 2, 1, 0});
    t.seconds(6);
    EXPECT_EQ(owner.finishes.size(), 1u);
}

// Unsubscribing in the finished handler leaves no handler behind, so the next start does
// not add a second pair.
TEST_F(CountdownTimerTest, HandlersUnsubscribedOnFinishAreNotCalledAgain) {
    owner.begin(1, 1);
    runUntilFinished();
    owner.reports.clear();
    owner.finishes.clear();
    owner.begin(2, 1);
    runUntilFinished();
    EXPECT_EQ(owner.finishes.size(), 1u);
    expectLefts(owner.lefts(), {2, 1, 0});
}

TEST_F(CountdownTimerTest, HandlersMayUnsubscribeThemselvesAndOthersDuringACall) {
    CountdownTimer& timer = owner.timer;
    std::vector<int> calls;
    CountdownTimer::Token first, second, third;
    first = timer.subscribeElapsed({owner, [&](float) {
                                        calls.push_back(1);
                                        timer.unsubscribeElapsed(first);
                                        timer.unsubscribeElapsed(third);
                                        timer.subscribeElapsed({owner, [&](float) { calls.push_back(4); }});
                                    }});
    second = timer.subscribeElapsed({owner, [&](float) { calls.push_back(2); }});
    third = timer.subscribeElapsed({owner, [&](float) { calls.push_back(3); }});
    timer.start(2, 1);
    t.frames(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    t.seconds(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 4}));
    timer.unsubscribeElapsed(second);
    t.seconds(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 4, 4}));
}

TEST_F(CountdownTimerTest, StopEndsWithoutFinishing) {
    owner.begin(3, 1);
    t.seconds(1.5);
    owner.timer.stop();
    size_t reports = owner.reports.size();
    t.seconds(5);
    EXPECT_TRUE(owner.finishes.empty());
    EXPECT_EQ(owner.reports.size(), reports);
    EXPECT_FALSE(owner.timer.running());
}

// A finished handler that starts the next countdown at once, as a repeating owner would.
TEST_F(CountdownTimerTest, RestartFromTheFinishedHandlerKeepsTime) {
    std::vector<double> ends;
    owner.timer.subscribeFinished({owner, [&] {
                                       ends.push_back(owner.now());
                                       if (ends.size() < 3) owner.timer.start(2, 1);
                                   }});
    owner.timer.start(2, 1);
    t.seconds(10);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[0], 2, 1e-3);
    EXPECT_NEAR(ends[1], 4, 1e-3);
    EXPECT_NEAR(ends[2], 6, 1e-3);
}

TEST_F(CountdownTimerTest, TimerLeavesTheRunWithItsOwner) {
    owner.begin(3, 1);
    t.frames(30);
    t.ctx().scene().destroy(owner.object());
    t.seconds(5);  // the owner and its timer are freed; ticking must not touch them
    Owner& next = t.ctx().scene().create("next").add<Owner>();
    next.begin(1, 1);
    t.seconds(1.1);
    EXPECT_EQ(next.finishes.size(), 1u);
}

}  // namespace
