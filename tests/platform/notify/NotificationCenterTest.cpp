/*
 * Checks how posted notifications reach components. Handlers append to one shared list, so the
 * order of its entries is the order of delivery. A component names its handlers in awake and is
 * registered either from outside with addObserver or by observe itself. The other tests cover what
 * becomes of destroyed observers, what is logged for names nobody hears, and how a payload is
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

constexpr NotificationName GROW{"onGrow"}, NOBODY{"onNobody"}, ONCE{"onOnce"}, NONE{""};

// Shared by all tests of this file, so SetUp empties it; otherwise entries of an earlier test
// would show up in the next one's comparison.
std::vector<std::string> g_seen;

struct Listener : Component {
    std::string label;
    void onGrow(const Notification& n) {
        // The size is optional: label b with size 3 gives "b:3", and a post without a payload
        // gives the bare label.
        g_seen.push_back(label + (n.get<int>("size") ? ":" + std::to_string(*n.get<int>("size")) : ""));
    }
    // This sets the handler but does not subscribe the component; the tests do that with
    // addObserver.
    void awake() override { handles(GROW, &Listener::onGrow); }
};

// Handles no name, so delivery to its object has to pass it by.
struct Deaf : Component {};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { g_seen.clear(); }
    marlo::test::TestContext t;
    Listener& listener(SceneObject& obj, const std::string& label) {
        return obj.add<Listener>([&](Listener& l) { l.label = label; });
    }
    NotificationCenter& center() { return NotificationCenter::defaultCenter(); }
};

TEST_F(NotificationCenterTest, CentreIsMadeOnceOnANamedObject) {
    NotificationCenter& a = center();
    EXPECT_EQ(&a, &center());
    EXPECT_NE(t.ctx().scene().find("Default Notification Center"), nullptr);
}

// Registration picks the object, and delivery then goes to every component on it that handles the
// name: a2 is not added itself but hears the post through a1's object. b comes first because it
// was added first, though its object was created second. Adding a1 twice leaves the count at 2.
TEST_F(NotificationCenterTest, DeliversInRegistrationOrderToEveryHandlingComponent) {
    SceneObject& first = t.ctx().scene().create("first");
    SceneObject& second = t.ctx().scene().create("second");
    Listener& b = listener(second, "b");
    Listener& a1 = listener(first, "a1");
    first.add<Deaf>();
    listener(first, "a2");
    center().addObserver(b, GROW);
    center().addObserver(a1, GROW);
    center().addObserver(a1, GROW);  // ignored
    center().postNotification(nullptr, GROW, NotificationData{{"size", 3}});
    EXPECT_EQ(g_seen, (std::vector<std::string>{"b:3", "a1:3", "a2:3"}));
    EXPECT_EQ(center().observerCount(GROW), 2u);
}

// Each name reaches its own handler; handling a name again replaces its handler, in the
// component and in a copy of it.
struct TwoNames : Component {
    std::string last;
    void onGrow(const Notification&) { g_seen.push_back(last + "grow"); }
    void onOnce(const Notification&) { g_seen.push_back(last + "once"); }
    void onOnceAgain(const Notification&) { g_seen.push_back(last + "once again"); }
    void awake() override {
        observe(GROW, &TwoNames::onGrow);
        observe(ONCE, &TwoNames::onOnce);
        // Takes the place of onOnce, so a post of ONCE must record "once again" and not "once".
        observe(ONCE, &TwoNames::onOnceAgain);
    }
};

TEST_F(NotificationCenterTest, EachNameHasOneHandlerTheLastGiven) {
    SceneObject& obj = t.ctx().scene().create("o");
    obj.add<TwoNames>();
    // Neither object is passed to addObserver, so observe must also have registered the component,
    // and the copy must have registered itself. The label set here tells the copy's entries from
    // the original's.
    t.ctx().instantiate(obj).get<TwoNames>()->last = "copy ";
    center().postNotification(nullptr, ONCE);
    center().postNotification(nullptr, GROW);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"once again", "copy once again", "grow", "copy grow"}));
    EXPECT_TRUE(obj.get<TwoNames>()->handlesName("onGrow"));
    EXPECT_FALSE(obj.get<TwoNames>()->handlesName("onNobody"));
}

TEST_F(NotificationCenterTest, DestroyedObserversAreSkippedThenPruned) {
    SceneObject& gone = t.ctx().scene().create("gone");
    SceneObject& stays = t.ctx().scene().create("stays");
    center().addObserver(listener(gone, "gone"), GROW);
    center().addObserver(listener(stays, "stays"), GROW);
    // No frame runs between this and the post, so the centre must skip an object that is marked
    // for destruction but may not be removed yet. The count of 1 after the post shows that the
    // dead entry was taken out.
    t.ctx().scene().destroy(gone);
    center().postNotification(nullptr, GROW);
    EXPECT_EQ(g_seen, std::vector<std::string>{"stays"});
    EXPECT_EQ(center().observerCount(GROW), 1u);
}

TEST_F(NotificationCenterTest, EmptyAndUnknownNamesOnlyLog) {
    SceneObject& obj = t.ctx().scene().create("o");
    center().addObserver(listener(obj, "x"), NONE);
    center().postNotification(nullptr, NONE);
    center().postNotification(nullptr, NOBODY);
    EXPECT_TRUE(g_seen.empty());
    auto lines = t.ctx().log().take();
    // One line for each of the three calls above, in call order: errors for the two empty names,
    // then a line naming onNobody. The assertion guards the indexing below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("[ERR] ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("[ERR] ", 0), 0u);
    EXPECT_NE(lines[2].find("onNobody"), std::string::npos);
}

// A name posted again and again without observers (a layout save posts one per decoration) is
// one line when first posted and one count when the centre ends.
TEST_F(NotificationCenterTest, AnUnheardNameIsLoggedOnceThenCountedAtTheEnd) {
    for (int i = 0; i < 1000; ++i)
        center().postNotification(nullptr, NOBODY);
    // Posted a single time, so it gets its first line but no count at the end; the last log must
    // hold one line, not two.
    center().postNotification(nullptr, ONCE);
    auto lines = t.ctx().log().take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("onNobody"), std::string::npos);
    EXPECT_NE(lines[1].find("onOnce"), std::string::npos);
    // Destroying its object ends the centre, and the frame after it lets the destruction finish.
    // The log was emptied by the take above, so what is read next was written at the end.
    t.ctx().scene().destroy(*t.ctx().scene().find(NotificationCenter::OBJECT_NAME));
    t.frames(1);
    lines = t.ctx().log().take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[INFO] Notify requests sent to onNobody without observers in this run: 1000.");
}

// A key that is missing, a value of another type and a notification without any payload all read
// as empty instead of failing.
TEST_F(NotificationCenterTest, MissingPayloadKeyReadsAsNone) {
    Notification n{nullptr, "onGesture", NotificationData{{"type", 1}}};
    EXPECT_EQ(n.get<int>("type"), 1);
    EXPECT_FALSE(n.get<int>("gameObject"));
    EXPECT_FALSE(n.get<std::string>("type"));
    EXPECT_FALSE(Notification{}.get<int>("type"));
}

}  // namespace
