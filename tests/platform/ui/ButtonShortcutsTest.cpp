/*
 * Checks that a key bound through ButtonShortcuts presses a named button where a tap would. Each
 * test builds a canvas, binds one key to button names, feeds key events into the input and runs
 * frames so that they are handled. Clicks come back through a listener on each button that appends
 * its name to pressed, which the tests then compare.
 */
#include "platform/ui/ButtonShortcuts.h"

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/UiFixture.h"

namespace {

using marlo::test::UiFixture;
using platform::SceneObject;

class ButtonShortcutsTest : public UiFixture {
protected:
    // With no offset a button sits at the middle of its parent, so two made under one canvas lie
    // on top of each other; the swapping test has just one of them active whenever a key comes.
    SceneObject& button(SceneObject& parent, const std::string& name) {
        SceneObject& obj = panel(name, parent, {}, {100, 100});
        obj.add<platform::Button>().onClick.add(
            {obj, [this](SceneObject& b) { pressed.push_back(b.name()); }});
        return obj;
    }
    // Press and release each get a frame of their own, so both have been handled when this
    // returns.
    void key(const std::string& name) {
        ctx().input().feedKeyDown(name);
        t.frames(1);
        ctx().input().feedKeyUp(name);
        t.frames(1);
    }
    std::vector<std::string> pressed;
};

TEST_F(ButtonShortcutsTest, AKeyPressesTheFirstUsableButtonOfItsNamesOncePerPress) {
    auto& root = canvas("Canvas");
    SceneObject& enter = button(root, "ViewButton");
    SceneObject& leave = button(root, "ViewModePanel");
    leave.setActive(false);
    // Each press swaps which of the two is on screen, as entering and leaving a mode does.
    for (SceneObject* obj : {&enter, &leave}) {
        obj->get<platform::Button>()->onClick.add({root, [&](SceneObject&) {
                                                       // Read before either setActive call, since the next
                                                       // line changes what activeSelf returns.
                                                       bool entering = enter.activeSelf();
                                                       enter.setActive(!entering);
                                                       leave.setActive(entering);
                                                   }});
    }
    root.add<platform::ButtonShortcuts>([](platform::ButtonShortcuts& k) {
        k.shortcuts = {{"v", {"ViewButton", "ViewModePanel"}}};
    });
    key("v");
    // The click has already made ViewModePanel active, yet the same press must not go on to it.
    EXPECT_EQ(pressed, (std::vector<std::string>{"ViewButton"}));
    key("v");
    EXPECT_EQ(pressed, (std::vector<std::string>{"ViewButton", "ViewModePanel"}));
    // The second press brought ViewButton back and hid ViewModePanel, so once ViewButton is not
    // interactable neither name has a usable button.
    enter.get<platform::Button>()->setInteractable(false);
    key("v");
    EXPECT_EQ(pressed.size(), 2u) << "a button that takes no taps takes no keys";
}

TEST_F(ButtonShortcutsTest, TheButtonsTriggerSeesTheKeyGoDownAndUp) {
    auto& root = canvas("Canvas");
    SceneObject& food = button(root, "FoodButton");
    auto& trigger = food.add<platform::PointerTrigger>();
    std::vector<std::string> seen;
    trigger.onPointerDown.add({food, [&](platform::Vector2) { seen.push_back("down"); }});
    trigger.onPointerUp.add({food, [&](platform::Vector2) { seen.push_back("up"); }});
    root.add<platform::ButtonShortcuts>([](platform::ButtonShortcuts& k) {
        k.shortcuts = {{"f", {"FoodButton"}}};
    });
    ctx().input().feedKeyDown("f");
    t.frames(3);
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    ctx().input().feedKeyUp("f");
    t.frames(1);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(pressed, std::vector<std::string>{"FoodButton"});
}

TEST_F(ButtonShortcutsTest, KeysAreLeftToAFieldBeingTypedInto) {
    auto& root = canvas("Canvas");
    button(root, "FoodButton");
    SceneObject& field = panel("Name", root, {0, 300}, {300, 60});
    field.add<platform::InputField>();
    root.add<platform::ButtonShortcuts>([](platform::ButtonShortcuts& k) {
        k.shortcuts = {{"f", {"FoodButton"}}};
    });
    // The field lies 300 above the centre of the 640 by 1136 screen, and screen y grows downwards:
    // 568 - 300 = 268.
    tap({320, 268});
    ASSERT_NE(ctx().events().focusedInputField(), nullptr);
    key("f");
    EXPECT_TRUE(pressed.empty());
}

// A key reaches a button only where a tap would: a panel over it, even one with no button of its
// own, keeps the key off as it keeps the finger off; a panel that lets taps through lets keys
// through too.
TEST_F(ButtonShortcutsTest, WhatCoversTheButtonFromTapsCoversItFromKeys) {
    auto& root = canvas("Canvas");
    button(root, "FoodButton");
    root.add<platform::ButtonShortcuts>([](platform::ButtonShortcuts& k) {
        k.shortcuts = {{"f", {"FoodButton"}}};
    });
    auto& cover = canvas("Cover", 5);
    SceneObject& sheet = panel("Sheet", cover, {0, 0}, {640, 1136});
    tap({320, 568});
    key("f");
    EXPECT_TRUE(pressed.empty()) << "neither the tap nor the key gets past the sheet";
    sheet.get<platform::Image>()->raycastTarget = false;
    tap({320, 568});
    key("f");
    // One entry from the tap and one from the key, both made after the sheet stopped taking taps.
    EXPECT_EQ(pressed, (std::vector<std::string>{"FoodButton", "FoodButton"}));
}

}  // namespace
