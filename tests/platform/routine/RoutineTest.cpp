/*
 * Checks coroutine routines that a component starts and the context resumes frame by frame.
 * Runner's routines append to its log, often with the frame number, so a test can compare both
 * order and timing. A routine runs up to its first wait inside startRoutine; after that it moves
 * on only through t.frames, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

struct Runner : Component {
    std::vector<std::string> log;

    // The mark is taken by value so that the coroutine owns it: a reference to the caller's
    // temporary string would dangle after the first wait.
    Routine waitThenMark(double seconds, std::string mark) {
        co_await waitSeconds(seconds);
        log.push_back(mark + "@" + std::to_string(context().time().frameCount()));
    }
    Routine parent() {
        log.push_back("parent begins");
        co_await waitThenMark(0.5, "child");
        log.push_back("parent ends@" + std::to_string(context().time().frameCount()));
    }
    Routine frames() {
        co_await nextFrame();
        log.push_back("f" + std::to_string(context().time().frameCount()));
        co_await nextFrame();
        log.push_back("f" + std::to_string(context().time().frameCount()));
    }
    // Only the pointer is kept, so the flag must live as long as the routine waits on it.
    Routine until(bool* flag) {
        co_await waitUntil([flag] { return *flag; });
        log.push_back("flag");
    }
    Routine thrower() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    marlo::test::TestContext t;
    // Declared after t because its initialiser uses the context.
    Runner& runner = t.ctx().scene().create("r").add<Runner>();
};

TEST_F(RoutineTest, WaitsOnGameTime) {
    runner.startRoutine(runner.waitThenMark(1.0, "done"));
    t.frames(59);
    EXPECT_TRUE(runner.log.empty());
    t.frames(1);
    EXPECT_EQ(runner.log, std::vector<std::string>{"done@60"});
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParent) {
    runner.startRoutine(runner.parent());
    EXPECT_EQ(runner.log, std::vector<std::string>{"parent begins"});
    t.frames(30);
    // Half a second is 30 frames. The parent goes on in the same frame in which its child ends.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"parent begins", "child@30", "parent ends@30"}));
}

TEST_F(RoutineTest, NextFrameAndWaitUntil) {
    bool flag = false;
    runner.startRoutine(runner.frames());
    runner.startRoutine(runner.until(&flag));
    t.frames(3);
    flag = true;
    t.frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"f1", "f2", "flag"}));
}

TEST_F(RoutineTest, StopsWithItsObjectAndOnDeactivation) {
    runner.startRoutine(runner.waitThenMark(0.1, "never"));
    t.ctx().scene().destroy(runner.object());
    // The wait of 0.1 seconds is 6 frames, so 20 frames would be ample for the mark to appear.
    t.frames(20);
    EXPECT_EQ(t.ctx().routines().count(), 0u);

    Runner& other = t.ctx().scene().create("o").add<Runner>();
    other.startRoutine(other.waitThenMark(0.1, "never"));
    other.object().setActive(false);
    t.frames(20);
    // Waking the object must not revive the routine that was dropped when it was deactivated.
    other.object().setActive(true);
    t.frames(20);
    EXPECT_TRUE(other.log.empty());
}

TEST_F(RoutineTest, StopRoutineByHandle) {
    RoutineHandle h = runner.startRoutine(runner.waitThenMark(0.1, "stopped"));
    runner.startRoutine(runner.waitThenMark(0.1, "kept"));
    runner.stopRoutine(h);
    t.frames(10);
    EXPECT_EQ(runner.log, std::vector<std::string>{"kept@6"});
}

TEST_F(RoutineTest, AFaultEndsItsRoutineAndIsLogged) {
    runner.startRoutine(runner.thrower());
    // 0.05 seconds is 3 frames, while the other routine throws in frame 1: this one must outlast
    // the fault.
    runner.startRoutine(runner.waitThenMark(0.05, "after"));
    EXPECT_NO_THROW(t.frames(5));
    EXPECT_EQ(runner.log, std::vector<std::string>{"after@3"});
    EXPECT_EQ(t.ctx().routines().count(), 0u);
    auto lines = t.ctx().log().take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("(routine): boom"), std::string::npos) << lines.back();
}

}  // namespace
