/*
 * Opens the rename panel through the configuration menu and checks what becomes of the text: which
 * names are stored, which are announced, and how the entry treats pasted line breaks, long text
 * and emoji. Text goes in either by setText() or by a real paste through the clipboard and Ctrl+V,
 * which passes the entry's own filtering. A watcher component records the name notifications, so a
 * test can tell a stored name from one that was also announced.
 */
#include "screens/NameInputPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "growth/GrowModel.h"
#include "platform/backend/Backend.h"
#include "platform/sdk/Clipboard.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/MainScreenRun.h"

namespace {

using marlo::test::MainScreenRun;
using platform::SceneObject;
using STATE = PlayState::STATE;

// Hears "onNameChanged" as the supply codes do.
struct NameWatcher : platform::Component {
    // The announced names in order; empty means that nothing was announced.
    std::vector<std::string> heard;
    void awake() override { observe(Notifications::NAME_CHANGED, &NameWatcher::onNameChanged); }
    void onNameChanged(const platform::Notification& n) {
        heard.push_back(n.get<std::string>("input_name").value());
    }
};

class NameInputPanelTest : public ::testing::Test {
protected:
    // Leaves the panel open. The watcher joins the scene beforehand, so it misses no announcement.
    NameInputPanelTest() {
        watcher = &run.ctx().scene().create("Watcher").add<NameWatcher>();
        run.press("ConfigButton");
        run.answer("Change name");
    }
    // Null once the panel has closed; field() may be used only while it is open.
    SceneObject* panel() { return run.ctx().scene().find("NameInputPanel"); }
    platform::InputField& field() {
        return *panel()->findChild(NameInputPanel::INPUT_FIELD)->get<platform::InputField>();
    }
    // Ctrl goes down before "v", and both are held for one frame so that it reads as a paste. The
    // releases are fed without a further frame, so the caller sees the entry right after the
    // paste.
    void pasteIn(const std::string& text) {
        run.ctx().backend().clipboard().setText(text);
        auto& input = run.ctx().input();
        input.feedKeyDown("left ctrl");
        input.feedKeyDown("v");
        run.t.frames(1);
        input.feedKeyUp("v");
        input.feedKeyUp("left ctrl");
    }
    const std::string& name() { return run.find<GrowModel>().param.name; }

    MainScreenRun run;
    NameWatcher* watcher = nullptr;
};

TEST_F(NameInputPanelTest, OpensUnderTheCanvasWithTheCurrentNameReadyToType) {
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->transform().parent(), &run.ctx().scene().find("Canvas")->transform());
    EXPECT_EQ(field().text(), "Momo");
    EXPECT_TRUE(field().isFocused());
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
}

// What the player leaves in the entry and which button they press.
TEST(NameInputPanelAnswers, OkKeepsANameCancelAndBlanksKeepTheOldOne) {
    // Spaces around a name are kept as typed. An entry of nothing but blanks acts like a cancel:
    // the old name stays and nothing is announced, yet the panel closes.
    struct Case {
        const char* typed;
        const char* button;
        const char* stored;
        std::vector<std::string> heard;
    } cases[] = {
        {"Nemo", "ok", "Nemo", {"Nemo"}}, {"  Nemo ", "ok", "  Nemo ", {"  Nemo "}},
        {"なみ", "ok", "なみ", {"なみ"}}, {"Nemo", "cancel", "Momo", {}},
        {"", "ok", "Momo", {}},           {"   ", "ok", "Momo", {}},
        {"\t\u3000 ", "ok", "Momo", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.button);
        // Each case starts from a new run, so the old name is "Momo" again.
        MainScreenRun run;
        auto& watcher = run.ctx().scene().create("Watcher").add<NameWatcher>();
        run.press("ConfigButton");
        run.answer("Change name");
        SceneObject* panel = run.ctx().scene().find("NameInputPanel");
        panel->findChild(NameInputPanel::INPUT_FIELD)->get<platform::InputField>()->setText(c.typed);
        run.press(c.button);
        EXPECT_EQ(run.find<GrowModel>().param.name, c.stored);
        EXPECT_EQ(watcher.heard, c.heard);
        EXPECT_EQ(PlayState::state(), STATE::NONE);
        EXPECT_EQ(run.ctx().scene().find("NameInputPanel"), nullptr);
    }
}

TEST_F(NameInputPanelTest, APastedLineBreakIsTakenOutAndEndsTheEditing) {
    field().setText("");
    // Both kinds of line break are removed, wherever they stand: "Ne\nmo\r" becomes "Nemo".
    pasteIn("Ne\nmo\r");
    EXPECT_EQ(field().text(), "Nemo");
    SceneObject& entry = field().object();
    EXPECT_TRUE(entry.activeSelf()) << "switched off one frame later";
    // The entry is off for one frame and on again in the next, and comes back without the focus.
    // That is how the line break ends the editing.
    run.t.frames(1);
    EXPECT_FALSE(entry.activeSelf());
    run.t.frames(1);
    EXPECT_TRUE(entry.activeSelf());
    EXPECT_FALSE(field().isFocused());
    run.press("ok");
    EXPECT_EQ(name(), "Nemo");
    EXPECT_EQ(watcher->heard, std::vector<std::string>{"Nemo"});
}

TEST_F(NameInputPanelTest, AnOrdinaryChangeLeavesTheEntryAlone) {
    pasteIn("na");
    // The paste lands behind the existing name, where the caret stands on opening.
    EXPECT_EQ(field().text(), "Momona");
    // As long as the off and on after a line break would take.
    run.t.frames(2);
    EXPECT_TRUE(field().object().activeSelf());
    EXPECT_TRUE(field().isFocused());
}

TEST_F(NameInputPanelTest, TheEntryKeepsToItsCharacterLimit) {
    field().setText("");
    // 14 characters go in and the first 10 stay: the "#" and nine digits.
    pasteIn("#2026010199999");
    EXPECT_EQ(field().text(), "#202601019");
}

// The hint under the entry says why an emoji did not appear, and the rule again once a
// letter is kept.
TEST_F(NameInputPanelTest, AnEmojiIsRefusedWithAHint) {
    // Looks the text up anew at each call, because the hint changes between the checks.
    auto hint = [this] {
        return panel()->findChild(NameInputPanel::LIMIT_TEXT)->get<platform::Text>()->text;
    };
    EXPECT_EQ(hint(), "Up to 10 letters (fewer if they are wide)");
    pasteIn("\U0001F420");
    EXPECT_EQ(field().text(), "Momo");
    EXPECT_EQ(hint(), "Emoji can't be used in names");
    // A letter that is kept brings the rule back in place of the refusal.
    pasteIn("n");
    EXPECT_EQ(field().text(), "Momon");
    EXPECT_EQ(hint(), "Up to 10 letters (fewer if they are wide)");
}

TEST_F(NameInputPanelTest, OtherButtonNamesDoNothing) {
    // The panel answers to "ok" in small letters; this spelling is a different name.
    panel()->get<NameInputPanel>()->OnButtonClick("OK");
    EXPECT_NE(panel(), nullptr);
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
}

TEST(NameInputPanelBlank, OnlySpacesTabsAndIdeographicSpacesAreBlank) {
    for (const char* blank : {"", " ", "\t", "\u3000", " \u3000\t"})
        EXPECT_TRUE(NameInputPanel::isBlank(blank)) << blank;
    // One other character is enough to make a name, and a line break counts as one.
    for (const char* name : {"a", " a ", "\u3000も", "\n"})
        EXPECT_FALSE(NameInputPanel::isBlank(name)) << name;
}

}  // namespace
