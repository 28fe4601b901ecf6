#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

// Stands in for a sprite renderer or a UI graphic.
struct Painted : Component {
    Color color = Color::white();
};

class TweenTest : public ::testing::Test {
protected:
    marlo::test::TestContext t;
    TweenManager& tweens = t.ctx().tweens();
    SceneObject& obj = t.ctx().scene().create("o");
    Transform& tr = obj.transform();

    float x() const { return tr.localPosition().x; }
    // Frames of a quarter second: exact in binary, so positions land on round numbers.
    void quarters(int n) { t.frames(n, 0.25f); }
};

TEST_F(TweenTest, MovesToTheEndAndCompletesOnce) {
    int done = 0;
    Tween tw = Tween::moveLocal(tr, {4, 2, 0}, 1).setEase(Ease::Linear).onComplete(Callback<>::unowned([&] {
        ++done;
    }));
    quarters(1);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 0.5f);
    EXPECT_TRUE(tw.isPlaying());
    quarters(3);
    EXPECT_EQ(tr.localPosition(), Vector3(4, 2, 0));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tw.isActive());
    quarters(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    float v = 0;
    Tween::to([&] { return v; }, [&](float n) { v = n; }, 8, 1);
    quarters(2);
    EXPECT_FLOAT_EQ(v, 6);  // 8 × (1 − 0.5²)
}

// A tween made during a frame lasts its whole duration from then on: that frame's time had
// already passed.
TEST_F(TweenTest, TimeCountsFromTheFrameItIsMadeIn) {
    struct Starter : Component {
        Tween tween;
        void update() override {
            if (!tween) tween = Tween::moveLocalX(transform(), 1, 1).setEase(Ease::Linear);
        }
    };
    Starter& s = obj.add<Starter>();
    quarters(1);
    EXPECT_FLOAT_EQ(x(), 0);
    quarters(3);
    EXPECT_FLOAT_EQ(x(), 0.75f);
    EXPECT_TRUE(s.tween.isPlaying());
    quarters(1);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_FALSE(s.tween.isActive());
}

TEST_F(TweenTest, LoopsPassLeftoverTimeOn) {
    struct Case {
        LoopType type;
        int loops;
        float dt;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 0.4f, {0.4f, 0.8f, 0.2f, 0.6f, 0, 0.4f, 0.8f, 1}},
        {LoopType::Yoyo, 2, 0.25f, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
        {LoopType::Yoyo, 3, 0.75f, {0.75f, 0.5f, 0.25f, 1}},
    };
    for (const Case& c : cases) {
        float v = 0;
        int done = 0;
        Tween::to([&] { return v; }, [&](float n) { v = n; }, 1, 1)
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onComplete(Callback<>::unowned([&] { ++done; }));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            t.frames(1, c.dt);
            EXPECT_NEAR(v, c.expected[i], 1e-5f) << "loops " << c.loops << " frame " << i;
            EXPECT_EQ(done, i + 1 == c.expected.size() ? 1 : 0) << "loops " << c.loops << " frame " << i;
        }
    }
}

TEST_F(TweenTest, DelayWaitsThenPlays) {
    Tween::moveLocalX(tr, 1, 0.5f).setEase(Ease::Linear).setDelay(0.5f);
    quarters(2);
    EXPECT_FLOAT_EQ(x(), 0);
    quarters(1);
    EXPECT_FLOAT_EQ(x(), 0.5f);
}

// The highlight of a decoration: towards grey and back, forever, until paused.
TEST_F(TweenTest, EndlessColourPulseStaysInStepAndPausesPerRenderer) {
    Painted& lit = obj.add<Painted>();
    Painted& other = t.ctx().scene().create("b").add<Painted>();
    Tween::color(lit, Color(0.5f, 0.5f, 0.5f, 1), 1).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    Tween::color(other, Color(0, 0, 0, 1), 1).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    Tween::moveLocalX(tr, 10, 10000).setEase(Ease::Linear);

    t.frames(4002, 0.25f);  // 1000.5 s: a forward loop, half-way
    EXPECT_NEAR(lit.color.r, 0.75f, 1e-4f);
    t.frames(4, 0.25f);  // a backward loop, half-way
    EXPECT_NEAR(lit.color.r, 0.75f, 1e-4f);
    EXPECT_EQ(lit.color.a, 1);

    tweens.pause(lit);
    Color held = lit.color;
    float otherBefore = other.color.r, xBefore = x();
    quarters(1);
    EXPECT_EQ(lit.color, held);
    EXPECT_NE(other.color.r, otherBefore);
    EXPECT_GT(x(), xBefore);  // the object's own transform tween is a different target

    tweens.play(lit);
    quarters(1);
    EXPECT_NE(lit.color, held);
}

TEST_F(TweenTest, KillPerTargetAndPerId) {
    Painted& p = obj.add<Painted>();
    std::vector<std::string> done;
    Tween fade = Tween::fade(p, 0, 1).onComplete(Callback<>::unowned([&] { done.push_back("fade"); }));
    Tween move = Tween::moveLocalX(tr, 1, 1).setId("slide").onComplete(
        Callback<>::unowned([&] { done.push_back("move"); }));
    quarters(1);

    tweens.kill(p, true);
    EXPECT_EQ(p.color.a, 0);
    EXPECT_FALSE(fade.isActive());
    tweens.kill("slide");
    float stopped = x();
    quarters(4);
    EXPECT_EQ(x(), stopped);
    EXPECT_EQ(done, std::vector<std::string>{"fade"});
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsSilently) {
    bool done = false;
    Tween tw = Tween::scale(tr, 2, 1).onComplete(Callback<>::unowned([&] { done = true; }));
    SceneObject& other = t.ctx().scene().create("p");
    Sequence seq = Tween::sequence();
    seq.append(Tween::moveLocalX(other.transform(), 1, 1)).onComplete(Callback<>::unowned([&] {
        done = true;
    }));
    quarters(1);
    t.ctx().scene().destroy(obj);
    t.ctx().scene().destroy(other);
    quarters(8);  // the objects are freed; the tweens must not touch them
    EXPECT_FALSE(done);
    EXPECT_FALSE(tw.isActive());
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(tweens.count(), 0u);
}

// The dialog close: the window swells a little, shrinks to nothing, then is destroyed.
TEST_F(TweenTest, BackInCloseSwellsThenDestroysOnComplete) {
    SceneObject& window = t.ctx().scene().create("window");
    Transform& container = t.ctx().scene().create("Container", &window).transform();
    Ref<SceneObject> alive(&window);
    float peak = 1;
    Tween::scale(container, 0, 0.2f).setEase(Ease::InBack).onComplete(Callback<>::unowned([&] {
        t.ctx().scene().destroy(window);
    }));
    for (int i = 0; i < 11; ++i) {
        t.frames(1);
        peak = std::max(peak, container.localScale().x);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_TRUE(alive);
    t.frames(1);  // 12 frames of 1/60 s: 0.2 s
    EXPECT_FALSE(alive);
    t.frames(2);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    SceneObject& b = t.ctx().scene().create("b");
    tr.setLocalRotation(350);
    b.transform().setLocalRotation(350);
    Tween::rotateLocal(tr, 10, 1).setEase(Ease::Linear);
    Tween::rotateLocal(b.transform(), 10, 1, RotateMode::Exact).setEase(Ease::Linear);
    quarters(2);
    EXPECT_NEAR(Mathf::deltaAngle(tr.localRotation(), 0), 0, 1e-3f);
    EXPECT_NEAR(b.transform().localRotation(), 180, 1e-3f);
    quarters(2);
    EXPECT_NEAR(Mathf::deltaAngle(tr.localRotation(), 10), 0, 1e-3f);
    EXPECT_NEAR(b.transform().localRotation(), 10, 1e-3f);
}

TEST_F(TweenTest, SequencePassesLeftoverTimeToTheNextStep) {
    std::vector<std::string> done;
    Sequence seq = Tween::sequence();
    seq.append(Tween::moveLocalX(tr, 1, 1).setEase(Ease::Linear).onComplete(Callback<>::unowned([&] {
           done.push_back("first");
       })))
        .append(Tween::moveLocalX(tr, 3, 1).setEase(Ease::Linear));
    seq.onComplete(Callback<>::unowned([&] { done.push_back("sequence"); }));
    t.frames(1, 0.75f);
    EXPECT_FLOAT_EQ(x(), 0.75f);
    t.frames(1, 0.75f);  // 0.25 s finishes the first step, 0.5 s goes to the second
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    t.frames(1, 0.75f);
    EXPECT_FLOAT_EQ(x(), 3);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "sequence"}));
}

TEST_F(TweenTest, SequenceJoinIntervalsAndInsert) {
    Sequence seq = Tween::sequence();
    seq.append(Tween::moveLocalX(tr, 1, 1).setEase(Ease::Linear))
        .join(Tween::scale(tr, 3, 1).setEase(Ease::Linear))
        .appendInterval(0.5f)
        .append(Tween::rotateLocal(tr, 90, 0.5f).setEase(Ease::Linear))
        .insert(0.5f, Tween::moveLocalY(tr, 1, 0.5f).setEase(Ease::Linear))
        .prependInterval(0.5f);
    struct Expect {
        int quarters;
        float x, scale, y, rotation;
    };
    const Expect expected[] = {
        {2, 0, 1, 0, 0},     // 0.5 s: the prepended pause
        {2, 0.5f, 2, 0, 0},  // 1.0 s
        {2, 1, 3, 1, 0},     // 1.5 s: the first pair and the inserted step done
        {2, 1, 3, 1, 0},     // 2.0 s: the interval
        {1, 1, 3, 1, 45},    // 2.25 s
        {1, 1, 3, 1, 90},    // 2.5 s: the end
    };
    for (const Expect& e : expected) {
        quarters(e.quarters);
        EXPECT_FLOAT_EQ(x(), e.x);
        EXPECT_FLOAT_EQ(tr.localScale().x, e.scale);
        EXPECT_FLOAT_EQ(tr.localPosition().y, e.y);
        EXPECT_FLOAT_EQ(tr.localRotation(), e.rotation);
    }
    EXPECT_FALSE(seq.isActive());
}

// A looping beat: up, then back down, restarting from its start values every loop.
TEST_F(TweenTest, SequenceLoopsRestartOrGoBackAndForth) {
    int peaks = 0;
    Sequence beat = Tween::sequence();
    beat.append(Tween::scale(tr, 1.5f, 0.25f).setEase(Ease::Linear).onComplete(Callback<>::unowned([&] {
            ++peaks;
        })))
        .append(Tween::scale(tr, 1, 0.75f).setEase(Ease::Linear));
    beat.setLoops(-1);

    // Two steps on one value: going back, the later step must not be overwritten by the
    // earlier one resting at its end.
    Transform& bt = t.ctx().scene().create("b").transform();
    Sequence swing = Tween::sequence();
    swing.append(Tween::moveLocalX(bt, 1, 1).setEase(Ease::Linear))
        .append(Tween::moveLocalX(bt, 2, 1).setEase(Ease::Linear));
    swing.setLoops(2, LoopType::Yoyo);

    struct Expect {
        int quarters;
        float scale, bx;
        int peaks;
    };
    const Expect expected[] = {
        {1, 1.5f, 0.25f, 1},      // 0.25 s
        {4, 1.5f, 1.25f, 2},      // 1.25 s: the beat's second loop at its peak
        {3, 1, 2, 2},             // 2.0 s: the beat back at its start, the swing turning back
        {2, 4 / 3.0f, 1.5f, 3},   // 2.5 s
        {5, 7 / 6.0f, 0.25f, 4},  // 3.75 s: the swing undoing its first step
        {1, 1, 0, 4},             // 4.0 s: the swing done
    };
    for (const Expect& e : expected) {
        quarters(e.quarters);
        EXPECT_NEAR(tr.localScale().x, e.scale, 1e-5f);
        EXPECT_NEAR(bt.localPosition().x, e.bx, 1e-5f);
        EXPECT_EQ(peaks, e.peaks);
    }
    EXPECT_TRUE(beat.isPlaying());
    EXPECT_FALSE(swing.isActive());

    // One long frame across a loop's end: the rest of loop 5 and the first half of loop 6.
    t.frames(1, 1.5f);
    EXPECT_NEAR(tr.localScale().x, 4 / 3.0f, 1e-5f);
    EXPECT_EQ(peaks, 6);
}

// An interrupted preset: the new sequence starts from where the paused one left the value.
TEST_F(TweenTest, StepsReadTheirStartValuesWhenReached) {
    Sequence go = Tween::sequence();
    go.append(Tween::scale(tr, 2, 1).setEase(Ease::Linear));
    quarters(2);
    go.pause();
    Sequence back = Tween::sequence();
    back.append(Tween::scale(tr, 1, 1).setEase(Ease::Linear));
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.5f);
    quarters(2);
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.25f);
    EXPECT_TRUE(go.isActive());
    EXPECT_FALSE(go.isPlaying());
}

TEST_F(TweenTest, KillingASequenceWithCompleteRunsEveryStepToItsEnd) {
    std::vector<std::string> done;
    Sequence seq = Tween::sequence();
    Tween first =
        Tween::moveLocalX(tr, 1, 1).onComplete(Callback<>::unowned([&] { done.push_back("first"); }));
    seq.append(first).append(
        Tween::scale(tr, 2, 1).onComplete(Callback<>::unowned([&] { done.push_back("second"); })));
    seq.onComplete(Callback<>::unowned([&] { done.push_back("sequence"); }));
    quarters(1);
    first.kill();  // a step is driven by its sequence
    first.pause();
    EXPECT_TRUE(first.isPlaying());
    seq.kill(true);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_FLOAT_EQ(tr.localScale().x, 2);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "sequence"}));
    EXPECT_FALSE(first.isPlaying());
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrStartNewOnes) {
    std::vector<std::string> log;
    Tween a;
    Tween chained;
    a = Tween::moveLocalX(tr, 1, 0.5f).onComplete(Callback<>::unowned([&] {
        log.push_back(a.isPlaying() ? "playing" : "over");
        a.kill(true);
        a.kill();
        chained = Tween::moveLocalY(tr, 1, 0.5f).setEase(Ease::Linear);
    }));
    // A step's callback killing its sequence stops the sequence at once.
    Sequence seq = Tween::sequence();
    SceneObject& b = t.ctx().scene().create("b");
    seq.append(
           Tween::moveLocalX(b.transform(), 1, 0.25f).onComplete(Callback<>::unowned([&] { seq.kill(); })))
        .append(Tween::moveLocalX(b.transform(), 5, 0.25f).setEase(Ease::Linear));
    seq.onComplete(Callback<>::unowned([&] { log.push_back("sequence"); }));

    quarters(2);
    EXPECT_EQ(log, std::vector<std::string>{"over"});
    EXPECT_FLOAT_EQ(tr.localPosition().y, 0);
    quarters(1);  // the chained tween gets this frame's whole time
    EXPECT_FLOAT_EQ(tr.localPosition().y, 0.5f);
    quarters(1);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 1);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 1);
    EXPECT_EQ(log, std::vector<std::string>{"over"});
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, PlacingStepsInAStartedSequenceIsRefused) {
    Sequence seq = Tween::sequence();
    Tween step = Tween::moveLocalX(tr, 1, 1);
    seq.append(step);
    quarters(1);
    t.ctx().log().take();
    seq.append(Tween::scale(tr, 2, 1));
    Sequence other = Tween::sequence();
    other.append(step).append(other);
    auto lines = t.ctx().log().take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Sequence.append: the sequence has started"), std::string::npos);
    EXPECT_NE(lines[1].find("already a step"), std::string::npos);
    EXPECT_NE(lines[2].find("itself"), std::string::npos);
}

}  // namespace
