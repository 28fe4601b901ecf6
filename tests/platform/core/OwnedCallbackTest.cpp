/*
 * Checks that a callback tied to an owner reaches it while it lives and is skipped once it has
 * been destroyed, for each kind of event source in the table. A case subscribes a Listener and
 * returns a function that fires the event later, so the same two tests can destroy or keep the
 * owner in between. Callbacks without an owner are checked at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/timer/CountdownTimer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

// Every call counts here, and into the listener's own memory, so a call after its object was
// freed is both counted and a use after free.
int g_calls = 0;

struct Listener : Component {
    int heard = 0;
    void hear() {
        ++heard;
        ++g_calls;
    }
};

// Everything one callback API needs: it subscribes the listener (returning how to fire the
// event later) and owns whatever the event comes from.
struct Case {
    // Shown when a case is printed and, without its spaces, used as part of the test's name, so
    // names must differ in their letters and digits.
    const char* name;
    std::function<std::function<void()>(Context&, Listener&)> subscribe;
};

const Case CASES[] = {
    {"button click",
     [](Context& ctx, Listener& l) -> std::function<void()> {
         auto& button = ctx.scene().create("Button").add<Button>();
         button.onClick.add({l, [&l](SceneObject&) { l.hear(); }});
         return [&button] { button.press(); };
     }},
    {"slider change",
     [](Context& ctx, Listener& l) -> std::function<void()> {
         auto& slider = ctx.scene().create("Slider").add<Slider>();
         slider.onValueChanged.add({l, [&l](float) { l.hear(); }});
         return [&slider] { slider.setValue(0.5f); };
     }},
    {"countdown report and end",
     [](Context& ctx, Listener& l) -> std::function<void()> {
         // The returned function holds the shared pointer, which keeps the timer alive until the
         // test is done firing.
         auto timer = std::make_shared<CountdownTimer>(ctx);
         timer->subscribeElapsed({l, [&l](float) { l.hear(); }});
         timer->subscribeFinished({l, [&l] { l.hear(); }});
         return [timer, &ctx] {
             timer->start(0.2f, 0.1f);
             // Thirty frames of 1/60 s make 0.5 s, well past the 0.2 s countdown.
             for (int i = 0; i < 30; ++i)
                 ctx.runFrame(1.0f / 60);
         };
     }},
    {"tween completion",
     [](Context& ctx, Listener& l) -> std::function<void()> {
         // The tween moves an object of its own, so destroying the listener does not take its
         // target away.
         SceneObject& moved = ctx.scene().create("Moved");
         Tween::moveLocalX(moved.transform(), 1, 0.2f).onComplete({l, [&l] { l.hear(); }});
         return [&ctx] {
             for (int i = 0; i < 30; ++i)
                 ctx.runFrame(1.0f / 60);
         };
     }},
    {"dump field",
     [](Context& ctx, Listener& l) -> std::function<void()> {
         ctx.dumpFields().add("heard", {l, [&l](nlohmann::json& v) {
                                            l.hear();
                                            // The field's value is the count just raised, read
                                            // from the listener itself.
                                            v = l.heard;
                                        }});
         return [&ctx] { ctx.dumpFields().build(); };
     }},
};

// GoogleTest finds this by its name and prints the case with it in place of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class OwnedCallbackTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { g_calls = 0; }
    marlo::test::TestContext t;
};

TEST_P(OwnedCallbackTest, ReachesALiveOwner) {
    auto& listener = t.ctx().scene().create("Listener").add<Listener>();
    auto fire = GetParam().subscribe(t.ctx(), listener);
    t.frames(1);
    fire();
    // At least one, because a source may call more than once, as the countdown with its reports
    // and its end does.
    EXPECT_GE(listener.heard, 1);
    EXPECT_EQ(g_calls, listener.heard);
}

// The owner's object is destroyed and freed before the event: nothing may call into it.
TEST_P(OwnedCallbackTest, SkipsAnOwnerThatDiedBeforeTheEvent) {
    auto& listener = t.ctx().scene().create("Listener").add<Listener>();
    auto fire = GetParam().subscribe(t.ctx(), listener);
    t.ctx().scene().destroy(listener.object());
    t.frames(1);
    fire();
    // Fired again in case the first event changed what the source holds for the dead owner.
    fire();
    EXPECT_EQ(g_calls, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKeeper, OwnedCallbackTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "button click" becomes "buttonclick".
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST(OwnedCallback, UnownedCallsRunWhoeverAsked) {
    int calls = 0;
    auto fn = Callback<>::unowned([&] { ++calls; });
    // The result tells whether anything was called: true here, false for the empty callback below.
    EXPECT_TRUE(fn());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Callback<>()());
}

}  // namespace
