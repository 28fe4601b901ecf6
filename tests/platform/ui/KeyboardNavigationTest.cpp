#include "platform/ui/KeyboardNavigation.h"

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTree.h"

namespace {

using marlo::test::UiFixture;
using platform::Button;
using platform::SceneObject;
using platform::Vector2;

class KeyboardNavigationTest : public UiFixture {
protected:
    Button& button(const std::string& name, SceneObject& parent, Vector2 at, Vector2 size = {100, 60}) {
        SceneObject& obj = panel(name, parent, at, size);
        auto& b = obj.add<Button>();
        b.onClick.add({obj, [this](SceneObject& o) { pressed.push_back(o.name()); }});
        return b;
    }
    void key(const std::string& name) {
        ctx().input().feedKeyDown(name);
        t.frames(1);
        ctx().input().feedKeyUp(name);
        t.frames(1);
    }
    void shiftTab() {
        ctx().input().feedKeyDown("left shift");
        key("tab");
        ctx().input().feedKeyUp("left shift");
    }
    std::string focus() {
        Button* b = ctx().events().keyFocus(platform::UiTree::collect(ctx()));
        return b ? b->object().name() : "";
    }
    // Rectangles drawn with an outline and no fill: the focus ring's.
    int rings() {
        int n = 0;
        for (const platform::DrawItem& item : ctx().buildDrawList().items)
            n += item.kind == platform::DrawItem::Kind::Rect && item.color.a == 0 && item.outline.a > 0;
        return n;
    }
    std::vector<std::string> pressed;
};

// Tab walks the buttons a tap could press in reading order and comes round again, Shift+Tab walks
// back, the arrows go to the nearest button that way; a covered button is never on the way, and
// Enter presses the one the ring is on.
TEST_F(KeyboardNavigationTest, TheRingMovesOverWhatATapCouldPressAndEnterPressesIt) {
    SceneObject& root = canvas("Canvas");
    button("A", root, {-200, 100});
    button("B", root, {0, 100});
    button("C", root, {200, 100});
    button("D", root, {-200, -100});
    button("E", root, {200, -100});
    // A sheet over C: it cannot be tapped, so it cannot be focused either.
    panel("Sheet", root, {200, 100}, {140, 100});
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        key("tab");
        seen.push_back(focus());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "D", "E", "A"}));
    shiftTab();
    EXPECT_EQ(focus(), "E");
    struct Step {
        const char* key;
        const char* to;
    } steps[] = {{"up", "B"}, {"left", "A"}, {"down", "D"}, {"down", "D"}, {"right", "E"}};
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(focus(), s.to) << s.key;
    }
    EXPECT_EQ(rings(), 2) << "a ring of two lines around the focused button";
    key("return");
    key("space");
    EXPECT_EQ(pressed, (std::vector<std::string>{"E", "E"}));
    tap({320, 568});
    EXPECT_EQ(focus(), "") << "a pointer press puts the ring away";
    EXPECT_EQ(rings(), 0);
}

// The topmost layer answers Enter with its default button and the back key with its cancel one;
// the back key then reaches nothing below until it is let go. With no layer it stays for the game.
TEST_F(KeyboardNavigationTest, TheTopLayerTakesEnterAndTheBackKey) {
    SceneObject& root = canvas("Canvas");
    button("Behind", root, {0, -400});
    auto& dialogs = canvas("Dialogs", 10);
    SceneObject& window = panel("Window", dialogs, {0, 0}, {640, 1136});
    auto& ok = button("Ok", window, {-100, 0});
    auto& no = button("No", window, {100, 0});
    window.add<platform::KeyLayer>([&](platform::KeyLayer& k) {
        k.defaultButton = platform::Ref<Button>(&ok);
        k.cancelButton = platform::Ref<Button>(&no);
    });
    key("return");
    key("keypad enter");
    ctx().input().feedKeyDown("back");
    t.frames(1);
    EXPECT_FALSE(ctx().input().keyHeld("back")) << "answered by the layer, up for everyone else";
    ctx().input().feedKeyUp("back");
    t.frames(1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Ok", "Ok", "No"}));
    window.setActive(false);
    ctx().input().feedKeyDown("back");
    t.frames(1);
    EXPECT_TRUE(ctx().input().keyHeld("back")) << "no layer: the game's back key";
    ctx().input().feedKeyUp("back");
    key("return");
    EXPECT_EQ(pressed.size(), 3u) << "free play has no default button";
}

// Enter in a field ends the editing and presses the panel's default button, as a desktop form does.
TEST_F(KeyboardNavigationTest, EnterInAFieldConfirmsThePanel) {
    SceneObject& root = canvas("Canvas");
    auto& ok = button("Ok", root, {0, -200});
    SceneObject& name = panel("Name", root, {0, 100}, {300, 60});
    auto& field = name.add<platform::InputField>();
    root.add<platform::KeyLayer>(
        [&](platform::KeyLayer& k) { k.defaultButton = platform::Ref<Button>(&ok); });
    field.focus();
    t.frames(1);
    key("space");
    EXPECT_TRUE(pressed.empty()) << "a space in a field is typed, not pressed";
    key("return");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(pressed, std::vector<std::string>{"Ok"});
}

// Page Down and Page Up scroll the list in front by most of its window; the wheel scrolls the list
// under the pointer and no other.
TEST_F(KeyboardNavigationTest, PagesAndTheWheelScrollTheList) {
    SceneObject& root = canvas("Canvas");
    SceneObject& view = panel("ScrollView", root, {0, 0}, {400, 400});
    auto& list = view.add<platform::ScrollView>();
    SceneObject& content = scene().create("Content", &view);
    content.add<platform::RectTransform>([](platform::RectTransform& rt) {
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 1200};
    });
    key("pagedown");
    EXPECT_FLOAT_EQ(list.offset(), 400 * platform::KeyboardNavigation::PAGE_SHARE);
    key("pagedown");
    key("pagedown");
    EXPECT_FLOAT_EQ(list.offset(), 800) << "no further than the end";
    key("pageup");
    EXPECT_FLOAT_EQ(list.offset(), 800 - 400 * platform::KeyboardNavigation::PAGE_SHARE);
    move({320, 100});
    ctx().input().feedWheel(1);
    t.frames(1);
    EXPECT_FLOAT_EQ(list.offset(), 800 - 400 * platform::KeyboardNavigation::PAGE_SHARE)
        << "not over the list";
    move({320, 568});
    ctx().input().feedWheel(2);
    t.frames(1);
    EXPECT_FLOAT_EQ(list.offset(), 800 - 400 * platform::KeyboardNavigation::PAGE_SHARE -
                                       2 * platform::KeyboardNavigation::WHEEL_STEP);
}

// What lies off the screen (a panel sliding in or out) no finger can press: neither a key nor the
// ring reaches it; of one half on the screen, the half that shows counts.
TEST_F(KeyboardNavigationTest, NothingOffTheScreenIsReached) {
    SceneObject& root = canvas("Canvas");
    Button& on = button("On", root, {0, 0});
    Button& half = button("Half", root, {320, 200});
    Button& off = button("Off", root, {600, -200});
    std::vector<platform::UiNode> nodes = platform::UiTree::collect(ctx());
    EXPECT_TRUE(platform::EventSystem::reaches(nodes, on));
    EXPECT_TRUE(platform::EventSystem::reaches(nodes, half));
    EXPECT_FALSE(platform::EventSystem::reaches(nodes, off));
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        key("tab");
        seen.push_back(focus());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Half", "On", "Half"}));
}

}  // namespace
