/*
 * Drives the UI event system with a simulated pointer and checks what it hits and which controls
 * react. Tests lay out controls around the canvas centre, move, press or release at screen points,
 * then read the object under the pointer, the control's state or a list filled by listeners.
 * Layout positions have y growing upwards while screen points have y growing downwards, so a
 * control 200 above the centre is reached at y 368. Hit order, clicks, drags, hover and sliders
 * are covered, along with listeners that change the scene while being called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/VerticalLayout.h"

using namespace platform;

namespace {

// Screen points of the reference screen: the canvas centre is (320, 568).
constexpr Vector2 CENTRE{320, 568};
// Near the screen's top left corner, clear of the controls in the tests that use it.
constexpr Vector2 EMPTY{20, 20};

class EventSystemTest : public marlo::test::UiFixture {
protected:
    // The anchor is a fraction of the parent, y counted from its bottom: the default is the
    // centre, and {0.5, 1} the middle of the top edge. Clicks are recorded by object name, so
    // names must differ within a test.
    Button& button(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size = {200, 80},
                   Vector2 anchor = {0.5f, 0.5f}) {
        SceneObject& obj = panel(name, parent, position, size, anchor);
        Button& b = obj.add<Button>();
        b.onClick.add({b, [this](SceneObject& pressed) { clicks.push_back(pressed.name()); }});
        return b;
    }
    EventSystem& events() { return ctx().events(); }

    // Names in click order, shared by the buttons of one test; a test with several stages clears
    // it between them.
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, PointerOverAnyControlFollowsRaycastTargets) {
    SceneObject& root = canvas("Canvas");
    panel("Panel", root, {0, 0}, {200, 200});
    SceneObject& label = box("Label", root, {0, 300}, {200, 100});
    label.add<Text>([](Text& text) { text.text = "not a target"; });
    SceneObject& hidden = panel("Hidden", root, {0, -300}, {200, 100});
    hidden.setActive(false);

    // From the centre, the label lies at y 568 - 300 = 268 and the hidden panel at 568 + 300 =
    // 868. Neither counts: the text is no raycast target and the panel is inactive.
    struct Probe {
        Vector2 at;
        bool over;
    };
    for (Probe p :
         {Probe{CENTRE, true}, Probe{EMPTY, false}, Probe{{320, 268}, false}, Probe{{320, 868}, false}}) {
        move(p.at);
        EXPECT_EQ(events().pointerOverAnyControl(), p.over) << p.at.x << "," << p.at.y;
    }
}

// A resting pointer walks no UI tree (the layout is left as it was), yet what is under it is
// still right when asked, and hover still follows a trigger listening for it that appears under it.
TEST_F(EventSystemTest, ARestingPointerWalksNoTreeButStillFindsWhatIsUnderIt) {
    SceneObject& root = canvas("Canvas");
    SceneObject& column = box("Column", root, {0, 300}, {200, 200});
    column.add<VerticalLayout>();
    SceneObject& row = box("Row", column, {0, 0}, {50, 40});
    move(CENTRE);
    auto& rt = *row.get<RectTransform>();
    // The move made the layout run, widening the row from 50 to the column's 200.
    Vector2 arranged = rt.sizeDelta;
    ASSERT_EQ(arranged, (Vector2{200, 40}));

    // A width of 1 serves as a marker: a walk of the tree runs the layout and puts 200 back, so
    // finding 1 later proves no walk took place.
    rt.sizeDelta = {1, 40};
    SceneObject& late = panel("Late", root, {0, 0}, {100, 100});
    // Presses alone do not make a resting pointer walk the tree.
    late.add<PointerTrigger>([&](PointerTrigger& p) { p.onPointerDown.add({p, [](Vector2) {}}); });
    t.frames(1);
    // This comes before the questions below, as answering them may need the tree.
    EXPECT_EQ(rt.sizeDelta, (Vector2{1, 40}));
    EXPECT_TRUE(events().pointerOverAnyControl());
    SceneObject* under = events().objectUnderPointer();
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->name(), "Late");

    std::vector<std::string> heard;
    // Area listens for enter, so the next frame has to look for it even though the pointer has not
    // moved; the row's restored width shows the layout ran again.
    SceneObject& area = panel("Area", root, {0, 0}, {50, 50});
    area.add<PointerTrigger>([&](PointerTrigger& p) {
        p.onPointerEnter.add({p, [&](Vector2) { heard.push_back("enter"); }});
    });
    t.frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"enter"});
    EXPECT_EQ(rt.sizeDelta, arranged);
}

TEST_F(EventSystemTest, HighestCanvasAndLastDrawnAreHitFirst) {
    // Front is created first but has the higher order, so creation order alone would give the
    // wrong answer.
    SceneObject& front = canvas("Front", 5);
    SceneObject& back = canvas("Back", 0);
    panel("BackPanel", back, {0, 0}, {300, 300});
    panel("FrontPanel", front, {0, 0}, {100, 100});
    panel("FrontLater", front, {40, 0}, {100, 100});

    // Across, BackPanel spans x 170 to 470, FrontPanel 270 to 370 and FrontLater 310 to 410. At
    // 320 all three overlap, at 280 FrontLater drops out, and at 200 only BackPanel is left.
    move(CENTRE);
    EXPECT_EQ(events().objectUnderPointer()->name(), "FrontLater");
    move({CENTRE.x - 40, CENTRE.y});
    EXPECT_EQ(events().objectUnderPointer()->name(), "FrontPanel");
    move({CENTRE.x - 120, CENTRE.y});
    EXPECT_EQ(events().objectUnderPointer()->name(), "BackPanel");
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
    SceneObject& root = canvas("Canvas");
    panel("Below", root, {0, 0}, {300, 300});
    SceneObject& window = panel("Window", root, {0, 0}, {100, 100});
    // Window is drawn over Below and would be hit first; with blocking off, the hit falls through
    // to the panel behind.
    window.add<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; });
    move(CENTRE);
    EXPECT_EQ(events().objectUnderPointer()->name(), "Below");
}

TEST_F(EventSystemTest, ButtonClicksOnReleaseOverTheSameButton) {
    SceneObject& root = canvas("Canvas");
    button("Ok", root, {0, 0});
    button("Other", root, {0, 200});
    // Other is 200 above the centre in the layout, hence 200 less in screen y. It covers y 328 to
    // 408 and Ok 528 to 608, so the two never overlap.
    Vector2 other{CENTRE.x, CENTRE.y - 200};

    down(CENTRE);
    EXPECT_TRUE(clicks.empty()) << "a press fires on release";
    up(CENTRE);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

    clicks.clear();
    down(CENTRE);
    // A click needs press and release on the same button, so neither Ok, which got the press, nor
    // Other, which got the release, may fire.
    move(other);
    up(other);
    EXPECT_TRUE(clicks.empty()) << "released over another button";

    down(EMPTY);
    move(CENTRE);
    up(CENTRE);
    EXPECT_TRUE(clicks.empty()) << "went down outside";
}

TEST_F(EventSystemTest, ButtonCaptionStillClicksTheButton) {
    SceneObject& root = canvas("Canvas");
    Button& ok = button("Ok", root, {0, 0});
    SceneObject& caption = box("Text", ok.object(), {0, 0}, {200, 80});
    caption.add<Text>([](Text& text) {
        text.text = "OK";
        // As a target covering the whole button, the caption takes the hit itself, so the click
        // has to be passed up to the button that holds it.
        text.raycastTarget = true;
    });
    tap(CENTRE);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    EXPECT_EQ(ok.label()->text, "OK");
}

TEST_F(EventSystemTest, NonInteractableButtonIgnoresInputAndShieldsWhatIsBelow) {
    SceneObject& root = canvas("Canvas");
    // Larger and drawn first, so it lies under Off at the tapped point; a tap leaking through
    // would record "Below".
    button("Below", root, {0, 0}, {400, 400});
    Button& off = button("Off", root, {0, 0});
    off.setInteractable(false);

    tap(CENTRE);
    EXPECT_TRUE(clicks.empty());
    // `press()` clicks from code without a pointer. It obeys the same switch and reports through
    // its result whether the click happened.
    EXPECT_FALSE(off.press());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(off.object().get<Image>()->tint(), off.disabledTint);

    off.setInteractable(true);
    EXPECT_TRUE(off.press());
    EXPECT_EQ(clicks, std::vector<std::string>{"Off"});
}

TEST_F(EventSystemTest, PressedLookWhileHeldOverTheButton) {
    SceneObject& root = canvas("Canvas");
    Button& ok = button("Ok", root, {0, 0});
    Image& image = *ok.object().get<Image>();

    down(CENTRE);
    EXPECT_EQ(image.tint(), ok.pressedTint);
    // The button is still held here, only the pointer has left; the pressed tint goes and comes
    // back with the pointer until release.
    move(EMPTY);
    EXPECT_EQ(image.tint(), Color::white());
    move(CENTRE);
    EXPECT_EQ(image.tint(), ok.pressedTint);
    up(CENTRE);
    EXPECT_EQ(image.tint(), Color::white());
}

TEST_F(EventSystemTest, ClickListenerCanDisableAndDestroyItsButton) {
    SceneObject& root = canvas("Canvas");
    Button& ok = button("Ok", root, {0, 0});
    // Runs after the recording listener, which was added first, so the name is stored before the
    // button is destroyed. The second tap then finds nothing to click.
    ok.onClick.add({ok, [this](SceneObject& pressed) {
                        pressed.get<Button>()->setInteractable(false);
                        scene().destroy(pressed);
                    }});
    tap(CENTRE);
    tap(CENTRE);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    EXPECT_FALSE(events().pointerOverAnyControl());
}

TEST_F(EventSystemTest, PointerTriggerHearsEnterDownUpAndExit) {
    SceneObject& root = canvas("Canvas");
    SceneObject& area = panel("Area", root, {0, 0}, {200, 200});
    std::vector<std::string> heard;
    area.add<PointerTrigger>([&](PointerTrigger& p) {
        p.onPointerEnter.add({p, [&](Vector2) { heard.push_back("enter"); }});
        p.onPointerExit.add({p, [&](Vector2) { heard.push_back("exit"); }});
        p.onPointerDown.add({p, [&](Vector2) { heard.push_back("down"); }});
        // The release goes to the trigger that took the press even with the pointer elsewhere, and
        // the position passed is where the release happened. That is why "exit" comes before "up
        // outside".
        p.onPointerUp.add({p, [&](Vector2 at) { heard.push_back(at == EMPTY ? "up outside" : "up"); }});
    });
    move(CENTRE);
    down(CENTRE);
    move(EMPTY);
    up(EMPTY);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "exit", "up outside"}));
}

TEST_F(EventSystemTest, DragInScrollViewScrollsTheContentAndClicksNothing) {
    SceneObject& root = canvas("Canvas");
    SceneObject& view = panel("ScrollView", root, {0, 0}, {400, 400});
    auto& scroll = view.add<ScrollView>();
    SceneObject& content = scene().create("Content", &view);
    // Content spans the view's width and hangs 1000 down from its top edge. With a 400 high view,
    // the furthest offset is 1000 - 400 = 600.
    content.add<RectTransform>([](RectTransform& rt) {
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 1000};
    });
    // The view's top edge is at screen y 368, so 200 below it puts Item exactly at CENTRE while
    // the offset is 0.
    button("Item", content, {0, -200}, {200, 80}, {0.5f, 1});

    down(CENTRE);
    // Moving the pointer up by 150 scrolls by 150. Item took the press, but the drag takes over
    // and its click is dropped.
    move({CENTRE.x, CENTRE.y - 150});
    EXPECT_FLOAT_EQ(scroll.offset(), 150);
    move({CENTRE.x, CENTRE.y - 900});
    up({CENTRE.x, CENTRE.y - 900});
    EXPECT_TRUE(clicks.empty());
    // The drag asked for 900, past the limit of 600; these frames give the view time to settle
    // back.
    t.frames(60);
    EXPECT_FLOAT_EQ(scroll.offset(), 600) << "back at the content's end once let go";

    // Set from code, the offset is clamped at once, with no frames needed. Back at 0, Item is
    // under CENTRE again for the tap.
    scroll.setOffset(-50);
    EXPECT_FLOAT_EQ(scroll.offset(), 0);
    tap(CENTRE);
    EXPECT_EQ(clicks, std::vector<std::string>{"Item"}) << "a short press still clicks";
}

TEST_F(EventSystemTest, ContentOutsideTheScrollViewIsNotHit) {
    SceneObject& root = canvas("Canvas");
    SceneObject& view = box("ScrollView", root, {0, 0}, {400, 200});
    view.add<ScrollView>();
    SceneObject& content = box("Content", view, {0, 0}, {400, 1000}, {0.5f, 1});
    // With its pivot on the top edge, the content hangs from the view's top at y 468, so Far is
    // centred at 468 + 400 = 868. The view ends at y 668.
    content.get<RectTransform>()->pivot = {0.5f, 1};
    button("Far", content, {0, -400}, {200, 80}, {0.5f, 1});

    tap({CENTRE.x, 868});  // where "Far" lies, below the view
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(events().pointerOverAnyControl());
}

TEST_F(EventSystemTest, InteractableSliderFollowsThePointer) {
    SceneObject& root = canvas("Canvas");
    SceneObject& obj = panel("Slider", root, {0, 0}, {400, 40});
    SceneObject& fill = panel("Fill", obj, {0, 0}, {0, 0});
    fill.get<RectTransform>()->stretch();
    auto& slider = obj.add<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.add({slider, [&](float v) { heard.push_back(v); }});

    // The slider spans x 120 to 520, so x 420 gives (420 - 120) / 400 = 0.75. The press alone sets
    // the value, before any movement.
    down({CENTRE.x + 100, CENTRE.y});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    // Far past the right end the value is clamped to 1, and the release at the same point adds no
    // further change event.
    move({CENTRE.x + 900, CENTRE.y});
    up({CENTRE.x + 900, CENTRE.y});
    EXPECT_EQ(heard, (std::vector<float>{0.75f, 1.0f}));
    EXPECT_NEAR(screenRect(fill).width, 400, 1e-3f);

    slider.interactable = false;
    // This is the left end, which would give 0 if the slider still took input.
    tap({CENTRE.x - 200, CENTRE.y});
    EXPECT_FLOAT_EQ(slider.value(), 1);
    // Being non-interactable stops the pointer only; code may still set the value, here clamped
    // from -3 to 0.
    slider.setValue(-3);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    EXPECT_NEAR(screenRect(fill).width, 0, 1e-3f);
}

}  // namespace
