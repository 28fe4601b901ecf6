/*
 * Checks the UI animation presets by value: a scene runs in fixed frames, and scale, rotation or
 * colour is read at chosen moments. A preset is started either through its TriggerType, by
 * looping, pointer input or dispatcher events, or by calling PursueGo, PursueBack or PursueGoBack
 * directly. One frame is run after setting up, before the first measurement or event, so that the
 * scene has started the preset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/RectTransform.h"
#include "support/TestContext.h"
#include "ui/UIBeat.h"
#include "ui/UICockHead.h"
#include "ui/UIFadeAlpha.h"
#include "ui/UISetColor.h"
#include "ui/UISizeup.h"
#include "ui/UISwingX.h"
#include "ui/UISwingY.h"

namespace {

using platform::SceneObject;
using platform::Vector3;
using Trigger = UIAnimationBehaviour::TriggerTypes;

// Frames of 1/80 s, so quarter and eighth seconds fall on whole frames.
constexpr float DT = 1.0f / 80;

// googletest builds the fixture anew for every test, so no element or pending log line carries
// over from one to the next.
class UIAnimationTest : public ::testing::Test {
protected:
    UIAnimationTest() { t.backend().setScreenSize({640, 1136}); }

    // An element in the middle of a canvas, with an image it can fade and tint.
    SceneObject& element() {
        SceneObject& canvas = t.ctx().scene().create("Canvas");
        canvas.add<platform::Canvas>();
        SceneObject& obj = t.ctx().scene().create("Element", &canvas);
        obj.add<platform::RectTransform>([](platform::RectTransform& rt) { rt.sizeDelta = {200, 100}; });
        obj.add<platform::Image>();
        return obj;
    }
    // Rounds to the nearest frame instead of cutting off, since a quotient such as 0.1 / DT may
    // land just under 8.
    void seconds(float s) { t.frames(static_cast<int>(s / DT + 0.5f), DT); }
    float scale(SceneObject& obj) { return obj.transform().localScale().x; }

    marlo::test::TestContext t;
};

TEST_F(UIAnimationTest, LoopingBeatPulsesToItsSizeInAQuarterOfItsDurationAndBack) {
    SceneObject& obj = element();
    obj.add<UIBeat>([](UIBeat& b) { b.TriggerType = Trigger::EveryTime; });
    t.frames(1, DT);  // the scene starts: the sequence is made and moves from the next frame
    // Ten frames reach the peak, a quarter of the 0.5 s cycle; the next thirty bring the scale
    // back to 1, and ten more reach the second peak.
    seconds(0.125f);
    EXPECT_NEAR(scale(obj), 1.1f, 1e-4);
    seconds(0.375f);
    EXPECT_NEAR(scale(obj), 1.0f, 1e-4);
    seconds(0.125f);
    EXPECT_NEAR(scale(obj), 1.1f, 1e-4) << "it loops";
}

TEST_F(UIAnimationTest, ClickPresetReleasedMidwayRunsBackFromWhereItStopped) {
    SceneObject& obj = element();
    obj.add<platform::Button>();
    obj.add<UISizeup>([](UISizeup& s) { s.TriggerType = Trigger::Click; });
    t.frames(1, DT);
    // The press goes in through the input at the element's centre on screen, not by calling the
    // preset, so the whole pointer path is exercised.
    platform::Vector2 centre = obj.get<platform::RectTransform>()->screenRect()->center();
    t.ctx().input().feedPointerDown(centre);
    // Eight frames into a swell that takes 0.25 s to reach 1.15, so the release comes before the
    // peak.
    seconds(0.1f);
    float pressed = scale(obj);
    ASSERT_GT(pressed, 1.02f);
    ASSERT_LT(pressed, 1.15f) << "still on its way up";
    t.ctx().input().feedPointerUp(centre);
    t.frames(1, DT);
    // One frame after the release the scale may have fallen slightly but must not have dropped to
    // 1, which shows that the way back starts from the current scale.
    float released = scale(obj);
    EXPECT_LE(released, pressed) << "no jump back to the start of the swell";
    EXPECT_GT(released, 1.0f);
    seconds(0.2f);
    EXPECT_NEAR(scale(obj), 1.0f, 1e-4);
    // A swell that was merely paused, or restarted later, would show up in this extra second.
    seconds(1);
    EXPECT_NEAR(scale(obj), 1.0f, 1e-4) << "the stopped swell never comes back";
}

// Each preset's sequences with its default settings, probed at given times after the call.
TEST_F(UIAnimationTest, PresetsFollowTheirSequences) {
    using Probe = std::function<float(SceneObject&)>;
    Probe scaleX = [](SceneObject& o) { return o.transform().localScale().x; };
    Probe turnX = [](SceneObject& o) { return o.transform().localEulerAngles().x; };
    Probe turnY = [](SceneObject& o) { return o.transform().localEulerAngles().y; };
    Probe turnZ = [](SceneObject& o) { return o.transform().localEulerAngles().z; };
    Probe alpha = [](SceneObject& o) { return o.get<platform::Image>()->color.a; };
    Probe red = [](SceneObject& o) { return o.get<platform::Image>()->color.r; };
    // One preset, the call that starts it and the property it moves. The times in `at` count from
    // that call, must rise, and should fall on whole frames of 1/80 s.
    struct Case {
        const char* name;
        std::function<UIAnimationBehaviour&(SceneObject&)> add;
        void (UIAnimationBehaviour::*play)();
        Probe probe;
        std::vector<std::pair<float, float>> at;  // seconds after the call, value
    } cases[] = {
        {"Beat go",
         [](SceneObject& o) -> UIAnimationBehaviour& { return o.add<UIBeat>(); },
         &UIAnimationBehaviour::PursueGo,
         scaleX,
         {{0.125f, 1.1f}, {1, 1.1f}}},
        {"CockHead go",
         [](SceneObject& o) -> UIAnimationBehaviour& { return o.add<UICockHead>(); },
         &UIAnimationBehaviour::PursueGo,
         turnZ,
         {{0.1f, 10}, {0.3f, -10}, {0.4f, 0}}},
        {"FadeAlpha go then back",
         [](SceneObject& o) -> UIAnimationBehaviour& { return o.add<UIFadeAlpha>(); },
         &UIAnimationBehaviour::PursueGoBack,
         alpha,
         {{0.25f, 0}, {0.5f, 1}}},
        {"SetColor go",
         [](SceneObject& o) -> UIAnimationBehaviour& { return o.add<UISetColor>(); },
         &UIAnimationBehaviour::PursueGo,
         red,
         {{0.25f, 0}}},
        {"Sizeup go then back",
         [](SceneObject& o) -> UIAnimationBehaviour& { return o.add<UISizeup>(); },
         &UIAnimationBehaviour::PursueGoBack,
         scaleX,
         {{0.25f, 1.15f}, {0.5f, 1.1f}, {0.7f, 1}}},
        {"SwingX go then back",
         [](SceneObject& o) -> UIAnimationBehaviour& { return o.add<UISwingX>(); },
         &UIAnimationBehaviour::PursueGoBack,
         turnX,
         {{0.5f, 30}, {1, 0}, {1.5f, -30}, {2, 0}}},
        {"SwingY back",
         [](SceneObject& o) -> UIAnimationBehaviour& { return o.add<UISwingY>(); },
         &UIAnimationBehaviour::PursueBack,
         turnY,
         {{0.5f, -30}, {1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& obj = element();
        UIAnimationBehaviour& preset = c.add(obj);
        t.frames(1, DT);
        (preset.*c.play)();
        float now = 0;
        for (auto [when, value] : c.at) {
            // Waits just the time left since the last probe: 0.25, 0.5 and 0.7 run 20, 20 and 16
            // frames.
            seconds(when - now);
            now = when;
            EXPECT_NEAR(c.probe(obj), value, 1e-3) << "at " << when << " s";
        }
    }
}

// The trigger and a direct call both run without an Image to fade; the preset must neither add one
// nor log anything.
TEST_F(UIAnimationTest, FadeWithoutAGraphicDoesNothing) {
    SceneObject& obj = t.ctx().scene().create("Bare");
    auto& fade = obj.add<UIFadeAlpha>([](UIFadeAlpha& f) { f.TriggerType = Trigger::EveryTime; });
    t.frames(1, DT);
    fade.PursueGo();
    seconds(1);
    EXPECT_EQ(obj.get<platform::Image>(), nullptr);
    EXPECT_EQ(t.ctx().log().take(), std::vector<std::string>{});
}

TEST_F(UIAnimationTest, PointerPresetsListenOnTheNearestDispatcherOrBringTheirOwn) {
    SceneObject& parent = element();
    auto& shared = parent.add<platform::PointerTrigger>();
    SceneObject& inner = t.ctx().scene().create("Inner", &parent);
    inner.add<platform::RectTransform>();
    inner.add<UIBeat>([](UIBeat& b) { b.TriggerType = Trigger::MouseEnter; });
    SceneObject& alone = t.ctx().scene().create("Alone");
    alone.add<UIBeat>([](UIBeat& b) { b.TriggerType = Trigger::Click; });
    t.frames(1, DT);
    // Inner has no dispatcher of its own and uses its parent's, while Alone, with none above it,
    // gets one added.
    EXPECT_EQ(inner.get<platform::PointerTrigger>(), nullptr);
    // MouseEnter needs both events: entering plays the beat and leaving brings it back, whereas
    // Click listens for the press.
    EXPECT_FALSE(shared.onPointerEnter.empty());
    EXPECT_FALSE(shared.onPointerExit.empty());
    auto* own = alone.get<platform::PointerTrigger>();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->onPointerDown.empty());
    shared.onPointerEnter.invoke({});
    seconds(0.125f);
    EXPECT_NEAR(inner.transform().localScale().x, 1.1f, 1e-4);
    shared.onPointerExit.invoke({});
    seconds(0.375f);
    EXPECT_NEAR(inner.transform().localScale().x, 1.0f, 1e-4);
}

}  // namespace
