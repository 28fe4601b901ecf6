/*
 * Drives the dialog queue from request to closed window on the scene that DialogSceneFixture sets
 * up. A request is added to the manager, a frame passes, the window appears, a press runs the
 * callback and starts the closing animation, and a later frame brings up the next request. The
 * tests therefore step frames between these stages and fetch the window again each time, because a
 * closed one is destroyed. They cover the order of waiting requests, the look of buttons and
 * pictures, the timing of both animations and answers whose asker is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "ui/DialogSceneFixture.h"
#include "ui/DialogUI.h"

using namespace platform;

namespace {

// TestContext::frames steps 1/60 s unless told otherwise, so this rate turns seconds into frame
// counts: the 0.2 s close is 12 frames.
constexpr int FRAMES_PER_SEC = 60;
// Height of the picture area while a dialog shows one.
constexpr float PICTURE_HEIGHT = 200;
// A window takes 0.2 s to close.
constexpr int CLOSE_FRAMES = static_cast<int>(0.2 * FRAMES_PER_SEC);

class DialogTest : public marlo::test::DialogSceneFixture {
protected:
    // A cancel of -1 means that no button is the cancel one; other values are positions in names,
    // counted from 0.
    DialogManager::Param request(const std::string& title,
                                 std::vector<std::string> names = {DialogManager::OK}, int cancel = -1) {
        DialogManager::Param p;
        p.title = title;
        p.buttonNames = std::move(names);
        p.cancel_index = cancel;
        return p;
    }

    // Needs a window on screen, so a test steps a frame after it queues a request and before it
    // calls this. The reference is good until that window has closed.
    DialogUI& open() {
        DialogUI* ui = dialogs->window();
        EXPECT_NE(ui, nullptr);
        return *ui;
    }

    float containerScale() { return open().object().findChild("Container")->transform().localScale().x; }

    // Presses the first button of each window in turn until none is left; the titles in order.
    std::vector<std::string> drain() {
        std::vector<std::string> shown;
        // The guard ends the loop after ten windows, so a callback that keeps queueing new
        // requests makes the test fail on the list of titles instead of hanging.
        for (int guard = 0; guard < 10 && dialogs->window(); ++guard) {
            DialogUI& ui = open();
            // "?" stands for a window without a title, so that it still takes its place in the
            // list.
            shown.push_back(ui.title().value_or("?"));
            EXPECT_TRUE(ui.press(ui.buttonLabels().front()));
            waitClosed();
            // The next waiting request appears one frame after the last window is gone; without
            // this step the loop would see no window and stop early.
            t.frames(1);
        }
        return shown;
    }

    // Frames until the open window is gone.
    int waitClosed() {
        // Gives up after 5 s, which is 300 frames, so a window that never closes cannot hang the
        // run. The count lets a caller check how long the close took.
        int frames = 0;
        while (dialogs->window() && frames < 5 * FRAMES_PER_SEC) {
            t.frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(DialogTest, TwoRequestsInOneFrameShowTheLaterFirst) {
    dialogs->add(request("A"));
    dialogs->add(request("B"));
    EXPECT_EQ(dialogs->window(), nullptr) << "shown on the next frame, not at once";
    t.frames(1);
    // The window on screen no longer counts as waiting: B is showing and A is the one left.
    EXPECT_EQ(dialogs->waitingCount(), 1u);
    EXPECT_EQ(drain(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(dialogs->waitingCount(), 0u);
}

TEST_F(DialogTest, RequestsAddedWhileOpenWaitLastInFirstOut) {
    dialogs->add(request("A"));
    t.frames(1);
    dialogs->add(request("B"));
    dialogs->add(request("C"));
    // Three frames give a second window time to appear if the open one did not hold it back.
    t.frames(3);
    EXPECT_EQ(open().title(), "A") << "one window at a time";
    EXPECT_EQ(drain(), (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(DialogTest, CallbackFollowUpGoesAheadOfWaitingRequests) {
    DialogManager::Param a = request("A");
    // The owner comes first in a callback and the function second. The manager owns this one
    // because it outlives the window. F is added during the press on A, when B already waits, so
    // it lands on top of B and is taken first.
    a.callback = {*dialogs, [this](const std::string&) { dialogs->add(request("F")); }};
    dialogs->add(std::move(a));
    t.frames(1);
    dialogs->add(request("B"));
    EXPECT_EQ(drain(), (std::vector<std::string>{"A", "F", "B"}));
}

TEST_F(DialogTest, DefaultRequestShowsOneUntintedOkButtonAndNothingElse) {
    dialogs->add(DialogManager::Param{});
    t.frames(1);
    DialogUI& ui = open();
    EXPECT_EQ(ui.title(), std::nullopt);
    EXPECT_EQ(ui.message(), std::nullopt);
    EXPECT_EQ(ui.picture(), std::nullopt);
    EXPECT_EQ(ui.buttonLabels(), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(ui.cancelIndex(), -1);
    EXPECT_EQ(ui.buttons().front()->object().get<Image>()->color, UiStyle::PRIMARY);
    // The title and message objects exist in the window even when the request has neither; they
    // are switched off, so the test looks at activeSelf and not for a missing child.
    SceneObject* container = ui.object().findChild("Container");
    EXPECT_FALSE(container->findChild("TitleText")->activeSelf());
    EXPECT_FALSE(container->findChild("MessageText")->activeSelf());
    EXPECT_FALSE(container->findChild("Button")->activeSelf()) << "the template button is hidden";
    // The fixture has two objects named DialogCanvas. The window belongs under the one at the
    // root, not under the ticker's, which is a child of Canvases.
    EXPECT_EQ(ui.object().transform().parent(), &dialogCanvas->transform());
}

TEST_F(DialogTest, CancelIndexTintsOnlyThatButton) {
    struct Case {
        int cancel;
        int tinted;  // -1: none
    };
    // With three buttons the valid positions are 0 to 2. The values 3 and -2 lie outside, so they
    // tint nothing and the window reports -1, just as for a plain -1.
    for (Case c : {Case{1, 1}, Case{0, 0}, Case{2, 2}, Case{-1, -1}, Case{3, -1}, Case{-2, -1}}) {
        SCOPED_TRACE("cancel_index " + std::to_string(c.cancel));
        dialogs->add(request("Q", {"Yes", "Maybe", "No"}, c.cancel));
        t.frames(1);
        DialogUI& ui = open();
        EXPECT_EQ(ui.buttonLabels(), (std::vector<std::string>{"Yes", "Maybe", "No"}));
        EXPECT_EQ(ui.cancelIndex(), c.tinted);
        std::vector<Button*> buttons = ui.buttons();
        for (int i = 0; i < 3; ++i) {
            Color expected = i == c.tinted ? DialogUI::CANCEL_COLOR : UiStyle::PRIMARY;
            EXPECT_EQ(buttons[i]->object().get<Image>()->color, expected) << "button " << i;
        }
        drain();
    }
}

TEST_F(DialogTest, NoticesAndQuestionsHaveTheirButtonsAndCancelOne) {
    struct Case {
        const char* what;
        DialogManager::Param param;
        std::vector<std::string> labels;
        int cancel;
    };
    // A question treats its last answer as the cancel one: position 1 of two, position 2 of three.
    // The empty callback also shows that these can be answered with nobody listening.
    const Case cases[] = {
        {"a notice", DialogManager::notice("T", "M"), {"OK"}, -1},
        {"a question", DialogManager::question("T", "M", {}), {"OK", "CANCEL"}, 1},
        {"a question with its own answers",
         DialogManager::question("T", "M", {}, {"A", "B", "C"}),
         {"A", "B", "C"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->add(c.param);
        t.frames(1);
        DialogUI& ui = open();
        EXPECT_EQ(ui.title(), "T");
        EXPECT_EQ(ui.message(), "M");
        EXPECT_EQ(ui.buttonLabels(), c.labels);
        EXPECT_EQ(ui.cancelIndex(), c.cancel);
        drain();
    }
}

TEST_F(DialogTest, TellAndAskQueueAndTheAnswerHearsThePress) {
    std::vector<std::string> answers;
    // Both requests are added in the same frame, so the question is on screen first and its CANCEL
    // is the first answer recorded, although the notice was queued before it.
    dialogs->tell(std::nullopt, "M", {*dialogs, [&](const std::string& name) { answers.push_back(name); }});
    dialogs->ask("T", std::nullopt, {*dialogs, [&](const std::string& name) { answers.push_back(name); }});
    t.frames(1);
    EXPECT_EQ(open().title(), "T") << "added last, shown first";
    EXPECT_EQ(open().message(), std::nullopt);
    EXPECT_TRUE(open().press("CANCEL"));
    waitClosed();
    t.frames(1);
    EXPECT_EQ(open().title(), std::nullopt);
    EXPECT_EQ(open().buttonLabels(), (std::vector<std::string>{"OK"}));
    EXPECT_TRUE(open().press("OK"));
    EXPECT_EQ(answers, (std::vector<std::string>{"CANCEL", "OK"}));
}

TEST_F(DialogTest, WithoutCallbackAnyButtonJustCloses) {
    dialogs->ask("Q", std::nullopt, {});
    t.frames(1);
    // Pressed on the window's first frame, while it is still opening, so closing must not wait for
    // the opening animation to end.
    EXPECT_TRUE(open().press("CANCEL"));
    // The close takes 12 frames; the one extra allows for the frame on which it starts.
    EXPECT_LE(waitClosed(), CLOSE_FRAMES + 1);
    EXPECT_EQ(dialogs->window(), nullptr);
}

TEST_F(DialogTest, PressDisablesTheButtonAndRunsTheCallbackBeforeClosing) {
    std::vector<std::string> answers;
    float scaleInCallback = -1;
    bool interactableInCallback = true;
    // The callback samples the window from inside the press, which is the moment the order
    // matters: the button has to be disabled already and the container still at full size.
    dialogs->ask("Q", std::nullopt, {*dialogs, [&](const std::string& name) {
                                         answers.push_back(name);
                                         scaleInCallback = containerScale();
                                         interactableInCallback = open().buttons()[1]->interactable();
                                     }});
    // One frame to show the window and half a second for the 0.2 s opening to finish, so that a
    // scale of 1 in the callback means that closing has not begun.
    t.frames(1 + FRAMES_PER_SEC / 2);
    DialogUI& ui = open();
    EXPECT_TRUE(ui.press("CANCEL"));
    EXPECT_EQ(answers, (std::vector<std::string>{"CANCEL"}));
    EXPECT_FALSE(interactableInCallback);
    EXPECT_FLOAT_EQ(scaleInCallback, 1) << "the close has not started when the callback runs";
    EXPECT_FALSE(ui.press("CANCEL")) << "a pressed button cannot fire twice";
    // OK was never pressed and is still enabled, so the press itself succeeds. The answer is held
    // back by the window's closing state, a separate guard from the disabled button.
    EXPECT_TRUE(ui.press("OK"));
    EXPECT_EQ(answers.size(), 1u) << "a closing window gives no second answer";
    EXPECT_TRUE(ui.closing());
}

TEST_F(DialogTest, OpensLinearlyAndClosesWithBackInSwell) {
    dialogs->add(request("Q"));
    t.frames(1);
    EXPECT_FLOAT_EQ(containerScale(), 0);
    // 60 / 10 is 6 frames, or 0.1 s: half of the opening. The next 6 bring it to full size.
    t.frames(FRAMES_PER_SEC / 10);
    EXPECT_NEAR(containerScale(), 0.5f, 0.001f) << "linear: half way at 0.1 s";
    t.frames(FRAMES_PER_SEC / 10);
    EXPECT_FLOAT_EQ(containerScale(), 1);

    EXPECT_TRUE(open().press("OK"));
    float largest = 0;
    // Stops at frame 11, because on the twelfth the window is destroyed and there is no container
    // left to measure.
    for (int frame = 1; frame < CLOSE_FRAMES; ++frame) {
        t.frames(1);
        // InBack dips below zero before it climbs to 1, so one minus it rises above full size
        // first and then falls to 0.
        float expected = 1 - evaluate(Ease::InBack, static_cast<float>(frame) / CLOSE_FRAMES);
        EXPECT_NEAR(containerScale(), expected, 0.001f) << "frame " << frame;
        largest = std::max(largest, containerScale());
    }
    EXPECT_GT(largest, 1.05f) << "the window swells before it shrinks";
    t.frames(1);
    EXPECT_EQ(dialogs->window(), nullptr) << "destroyed as the 0.2 s animation completes";
}

TEST_F(DialogTest, NextRequestShowsOnTheFrameAfterTheWindowIsGone) {
    dialogs->add(request("A"));
    dialogs->add(request("B"));
    t.frames(1);
    EXPECT_TRUE(open().press("OK"));
    waitClosed();
    // waitClosed returns on the very frame the window goes, so this catches a next window opened
    // in that same frame.
    EXPECT_EQ(dialogs->window(), nullptr);
    t.frames(1);
    EXPECT_EQ(open().title(), "A");
}

TEST_F(DialogTest, PictureGetsThePreferredHeight) {
    DialogManager::Param p = request("Pic");
    p.sprite = "Sprite/Animal/swim_0";
    p.message = "Look";
    dialogs->add(std::move(p));
    t.frames(1);
    DialogUI& ui = open();
    EXPECT_EQ(ui.picture(), "Sprite/Animal/swim_0");
    EXPECT_EQ(ui.message(), "Look");
    SceneObject* area = ui.object().findChild("Container/Image");
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->activeSelf());
    EXPECT_FLOAT_EQ(area->get<LayoutElement>()->preferredHeight, PICTURE_HEIGHT);
    // The preferred height is set as soon as the window is filled, but the size comes from the
    // layout, so frames pass before it is measured.
    t.frames(FRAMES_PER_SEC / 2);
    EXPECT_NEAR(area->get<RectTransform>()->size()->y, PICTURE_HEIGHT, 0.01f);
}

TEST_F(DialogTest, PointerClickOnAButtonAnswers) {
    std::vector<std::string> answers;
    dialogs->ask("Q", std::nullopt, {*dialogs, [&](const std::string& name) { answers.push_back(name); }});
    // The click lands by screen position, so the window must have reached full size before the
    // button's rectangle is read.
    t.frames(1 + FRAMES_PER_SEC / 2);
    Rect cancel = *open().buttons()[1]->object().get<RectTransform>()->screenRect();
    Vector2 at{cancel.x + cancel.width / 2, cancel.y + cancel.height / 2};
    // Down and up are fed on separate frames at the centre of the second button, which is CANCEL,
    // so the click goes through the input system instead of press().
    t.ctx().input().feedPointerDown(at);
    t.frames(1);
    t.ctx().input().feedPointerUp(at);
    t.frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"CANCEL"}));
    EXPECT_TRUE(open().closing());
}

// A window whose template button also holds an entry field: every button made from it has its
// own field, with the field's settings and its label handle pointing into that button. The
// window template is built once for every window.
TEST_F(DialogTest, ButtonTemplateWithAnInputFieldKeepsItInEveryButton) {
    int builds = 0;
    t.ctx().templates().add(
        DialogManager::TEMPLATE_PATH, [&](Context& c, SceneObject* parent) -> SceneObject& {
            // Counts runs of the builder. Two windows are opened below and the count must stay at
            // 1, so each window is a copy of what this built.
            ++builds;
            SceneObject& root = marlo::DialogViewTemplate::build(c, parent);
            SceneObject& entry = c.scene().create("Entry", root.findChild("Container/Button"));
            entry.add<RectTransform>();
            SceneObject& typed = c.scene().create("Typed", &entry);
            typed.add<RectTransform>();
            // The field points at a label inside the template's own button. A copy that kept this
            // pointer as it is would write into the template, so copying has to lead it to the
            // matching label.
            entry.add<InputField>([&typed](InputField& f) {
                f.characterLimit = 4;
                f.textComponent = &typed.add<Text>();
            });
            return root;
        });
    for (int window = 0; window < 2; ++window) {
        dialogs->add(request("Name", {"Keep", "Skip"}));
        t.frames(1);
        std::vector<Button*> buttons = open().buttons();
        ASSERT_EQ(buttons.size(), 2u);
        for (Button* button : buttons) {
            SceneObject* entry = button->object().findChild("Entry");
            ASSERT_NE(entry, nullptr);
            auto* field = entry->get<InputField>();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->characterLimit, 4);
            // Compares with the label under this very button, which fails if the handle still
            // leads to the template or to the other button.
            EXPECT_EQ(field->textComponent.get(), entry->findChild("Typed")->get<Text>());
        }
        // Five letters against a limit of 4 leave "Marl". The second button's field stays empty,
        // which shows that the two share no text.
        buttons[0]->object().findChild("Entry")->get<InputField>()->setText("Marlo");
        EXPECT_EQ(buttons[0]->object().findChild("Entry")->get<InputField>()->text(), "Marl");
        EXPECT_EQ(buttons[1]->object().findChild("Entry")->get<InputField>()->text(), "");
        EXPECT_EQ(open().buttonLabels(), (std::vector<std::string>{"Keep", "Skip"}));
        drain();
    }
    EXPECT_EQ(builds, 1);
}

}  // namespace

namespace {

// Holds the state that the callback writes to, so a callback that ran after this component's death
// would touch a destroyed object.
struct Asker : platform::Component {
    std::vector<std::string> answers;
};

// The piece that asked is gone before the player answers: the answer goes nowhere and the
// window still closes.
TEST_F(DialogTest, AnAnswerAfterTheAskerDiedGoesNowhere) {
    auto& asker = t.ctx().scene().create("Asker").add<Asker>();
    int answered = 0;
    DialogManager::Param p = request("Q");
    // The asker is the callback's owner, and its life decides whether the function still runs. The
    // counter lives in the test itself, so it can be read after the asker is gone.
    p.callback = {asker, [&asker, &answered](const std::string& name) {
                      ++answered;
                      asker.answers.push_back(name);
                  }};
    dialogs->add(std::move(p));
    t.frames(1);
    t.ctx().scene().destroy(asker.object());
    // The window stays open over this frame; losing the asker does not close it, and the press
    // below still works.
    t.frames(1);
    EXPECT_TRUE(open().press(DialogManager::OK));
    waitClosed();
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(dialogs->window(), nullptr);
}

}  // namespace
