/*
 * Checks that an exception thrown by a component, a notification handler or a click listener is
 * caught where it was called, logged with its source, and kept from the others. Small components
 * that throw run beside a steady one that counts its calls. The tests step frames, pause, post or
 * press, then look at the counts and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/timer/CountdownTimer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

constexpr NotificationName PING{"onPing"};

struct Faulty : Component {
    int updates = 0;
    // Counts before it throws, so the count shows how often the step was entered.
    void update() override {
        ++updates;
        throw std::runtime_error("broken step");
    }
    void onApplicationPause(bool) override { throw std::logic_error("broken pause"); }
};

struct Steady : Component {
    int updates = 0;
    int heard = 0;
    Ref<SceneObject> victim;
    // This ties the name to the method; the tests still add the component as an observer
    // themselves.
    void awake() override { handles(PING, &Steady::onPing); }
    void update() override {
        ++updates;
        // Destroys in the middle of the update pass, so the object has to be freed later in the
        // same frame. Tests that set no victim skip this.
        if (victim) context().scene().destroy(*victim);
    }
    void onPing(const Notification&) { ++heard; }
};

struct Shouter : Component {
    void awake() override { handles(PING, &Shouter::onPing); }
    void onPing(const Notification&) { throw std::runtime_error("broken handler"); }
};

class FaultTest : public ::testing::Test {
protected:
    marlo::test::TestContext t;
    Scene& scene() { return t.ctx().scene(); }
    // Taking the lines empties the log, matched or not, so a second call sees only what was
    // written after the first.
    bool logged(const std::string& part) {
        for (const std::string& line : t.ctx().log().take()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

// One broken component must not cost the rest of the frame anything: later updates, tweens,
// timers and deferred destruction all still happen, and the next frame runs it again.
TEST_F(FaultTest, AComponentThatThrowsInItsStepLeavesTheFrameWhole) {
    SceneObject& parent = scene().create("Tank");
    // The parent is there for the log line, which names the object by its path, Tank/Broken.
    auto& faulty = scene().create("Broken", &parent).add<Faulty>();
    auto& steady = scene().create("Steady").add<Steady>();
    SceneObject& moved = scene().create("Moved");
    Tween::moveLocalX(moved.transform(), 1, 0.05f).setEase(Ease::Linear);
    CountdownTimer timer(t.ctx());
    bool finished = false;
    timer.subscribeFinished({steady, [&] { finished = true; }});
    timer.start(0.01f, 0.1f);
    // The raw pointer serves for comparing addresses. The object is freed after the first frame,
    // so it must not be dereferenced from then on.
    SceneObject* doomed = &scene().create("Doomed");
    steady.victim = Ref<SceneObject>(doomed);

    EXPECT_NO_THROW(t.frames(1));
    const auto& objects = scene().objects();
    EXPECT_EQ(std::find(objects.begin(), objects.end(), doomed), objects.end()) << "freed at the frame's end";
    // With the first frame this makes six, the number of updates expected of both components,
    // including the one that throws each time.
    t.frames(5);
    EXPECT_EQ(faulty.updates, 6);
    EXPECT_EQ(steady.updates, 6);
    EXPECT_FLOAT_EQ(moved.transform().localPosition().x, 1);
    EXPECT_TRUE(finished);
    auto lines = t.ctx().log().take();
    // Six throws with the same text leave one line, so a lasting fault does not flood the log.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("Faulty on Tank/Broken (update): broken step") !=
                                       std::string::npos;
                            }),
              1)
        << "a step that breaks every frame writes its line once";
}

TEST_F(FaultTest, PauseAndNotificationHandlersFaultAlone) {
    scene().create("Broken").add<Faulty>();
    scene().create("Loud").add<Shouter>();
    auto& steady = scene().create("Steady").add<Steady>();
    auto& center = NotificationCenter::defaultCenter();
    // The throwing observer is registered ahead of the steady one, whose single call shows that
    // the post goes on past the fault.
    center.addObserver(*scene().find("Loud")->get<Shouter>(), PING);
    center.addObserver(steady, PING);
    EXPECT_NO_THROW(t.ctx().setPaused(true));
    EXPECT_TRUE(logged("Faulty on Broken (onApplicationPause): broken pause"));
    EXPECT_NO_THROW(center.postNotification(nullptr, PING));
    EXPECT_EQ(steady.heard, 1);
    EXPECT_TRUE(logged("Shouter on Loud (onPing): broken handler"));
}

TEST_F(FaultTest, AThrowingListenerLeavesTheOthersTheirCall) {
    SceneObject& ok = scene().create("OkButton");
    auto& button = ok.add<Button>();
    int calls = 0;
    // Both listeners belong to the same object, so the second call proves that a fault ends one
    // callback and not all those of its owner.
    button.onClick.add({ok, [](SceneObject&) { throw std::runtime_error("broken click"); }});
    button.onClick.add({ok, [&](SceneObject&) { ++calls; }});
    t.frames(1);
    EXPECT_NO_THROW(button.press());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(logged("a callback of OkButton (callback): broken click"));
}

}  // namespace
