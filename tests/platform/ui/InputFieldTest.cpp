/*
 * Drives an InputField with simulated taps, keys, typed text and input method composition, and
 * checks the text it keeps, the events it fires and what is drawn. The fixture builds one field
 * with a label and a placeholder and records its change and end-of-edit events in two lists. Fed
 * input needs a frame before its effect can be checked, while setText works at once, which is why
 * some tests run no frames at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdk/Clipboard.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiStyle.h"

using namespace platform;

namespace {

// The field is 400 by 80 around the middle of a 640 by 1136 screen, so it covers x 120..520 and y
// 528..608; ELSEWHERE, at y 100, lands on the backdrop alone.
constexpr Vector2 ON_FIELD{320, 568};
constexpr Vector2 ELSEWHERE{320, 100};

class InputFieldTest : public marlo::test::UiFixture {
protected:
    InputFieldTest() {
        SceneObject& root = canvas("Canvas");
        panel("Backdrop", root, {0, 0}, {640, 1136});
        SceneObject& obj = panel("NameInput", root, {0, 0}, {400, 80});
        field = &obj.add<InputField>();
        // Nothing here hands the label or the placeholder to the field, yet it has to drive both,
        // so their names and their place under it are part of the setup.
        SceneObject& text = scene().create("Text", &obj);
        text.add<RectTransform>().stretch();
        label = &text.add<Text>();
        SceneObject& hint = scene().create("Placeholder", &obj);
        hint.add<RectTransform>().stretch();
        placeholder = &hint.add<Text>([](Text& t) { t.text = "Name"; });
        field->onValueChanged.add({*field, [this](const std::string& s) { changes.push_back(s); }});
        field->onEndEdit.add({*field, [this](const std::string& s) { ended.push_back(s); }});
    }

    // A field still focused at the end ends its editing, while the records still exist.
    ~InputFieldTest() override { scene().clear(); }

    // The whole string arrives in one go, so two letters give one change: "Ma", not "M" and then
    // "Ma".
    void type(const std::string& text) {
        ctx().input().feedText(text);
        t.frames(1);
    }
    // The release is fed but no frame follows it, so it is taken in with the next frame the test
    // runs; a test that needs the key up before going on runs that frame itself.
    void key(const std::string& name) {
        ctx().input().feedKeyDown(name);
        t.frames(1);
        ctx().input().feedKeyUp(name);
    }
    std::vector<DrawItem> drawnTexts() {
        DrawList list;
        UiRenderer::append(ctx(), list);
        std::vector<DrawItem> out;
        for (const DrawItem& item : list.items) {
            if (item.kind == DrawItem::Kind::Text) out.push_back(item);
        }
        return out;
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, PressFocusesTypingChangesTextAndReturnEndsEditing) {
    tap(ON_FIELD);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(t.backend().textInput);
    EXPECT_EQ(t.backend().textInputArea, screenRect(field->object()))
        << "the input method's list goes beside it";
    EXPECT_EQ(ctx().events().activeInputField(ctx()), field);

    type("Ma");
    type("ル");
    // Takes off the whole last letter, all three of its UTF-8 bytes, and is reported as a change
    // too.
    key("backspace");
    EXPECT_EQ(changes, (std::vector<std::string>{"Ma", "Maル", "Ma"}));
    EXPECT_EQ(label->text, "Ma");
    EXPECT_FALSE(placeholder->enabled());

    key("return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(t.backend().textInput);
    EXPECT_EQ(ended, std::vector<std::string>{"Ma"});
    type("x");
    EXPECT_EQ(field->text(), "Ma") << "no typing once editing ended";
}

TEST_F(InputFieldTest, CompositionIsDrawnGreyedAndUnderlinedAfterTheText) {
    tap(ON_FIELD);
    type("ab");
    ctx().input().feedComposition("かな");
    t.frames(1);
    EXPECT_EQ(field->text(), "ab") << "composing changes nothing yet";

    DrawList list;
    UiRenderer::append(ctx(), list);
    // Matching the exact string also shows that the composition is an item of its own: merged with
    // the typed text it would not be found, and the ASSERT would stop the test before the iterator
    // is used.
    auto composing = std::find_if(list.items.begin(), list.items.end(),
                                  [](const DrawItem& i) { return i.text == "かな"; });
    ASSERT_NE(composing, list.items.end());
    auto typed =
        std::find_if(list.items.begin(), list.items.end(), [](const DrawItem& i) { return i.text == "ab"; });
    ASSERT_NE(typed, list.items.end());
    EXPECT_EQ(composing->color, label->compositionColor);
    EXPECT_FLOAT_EQ(composing->dest.x, typed->dest.x + typed->dest.width);
    // The underline has no text to search by, so it is found by its position, right after the
    // composing text.
    const DrawItem& underline = *(composing + 1);
    EXPECT_EQ(underline.kind, DrawItem::Kind::Rect);
    EXPECT_FLOAT_EQ(underline.dest.x, composing->dest.x);
    EXPECT_FLOAT_EQ(underline.dest.width, composing->dest.width);

    ctx().input().feedComposition("");
    type("かな");
    EXPECT_EQ(changes.back(), "abかな");
    for (const DrawItem& item : drawnTexts())
        EXPECT_NE(item.color, label->compositionColor);
}

TEST_F(InputFieldTest, PressElsewhereOrDeactivatingEndsEditing) {
    tap(ON_FIELD);
    tap(ELSEWHERE);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(t.backend().textInput);

    tap(ON_FIELD);
    field->object().setActive(false);
    EXPECT_FALSE(t.backend().textInput);
    field->object().setActive(true);
    // One from the press elsewhere and one from deactivating: an ending is reported even with the
    // text unchanged, and becoming active again adds no third.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(ctx().events().focusedInputField(), nullptr);
}

TEST_F(InputFieldTest, SetTextFiresOnlyOnChangeAndKeepsTheLimit) {
    field->characterLimit = 3;
    field->setText("ありがとう");
    // The limit cut the first text to these same three letters, so this call changes nothing and
    // fires no second event.
    field->setText("ありが");
    EXPECT_EQ(changes, std::vector<std::string>{"ありが"});
    EXPECT_EQ(label->text, "ありが");
    EXPECT_FALSE(placeholder->enabled());
    field->setText("");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(drawnTexts().back().text, "Name");
}

TEST_F(InputFieldTest, ListenerMayRewriteTheText) {
    // setText in the listener fires onValueChanged again from within the first round; the inner
    // text has no line break, so it ends there. The fixture's recorder was added earlier and so
    // logs "Kai\n" before this listener cuts it to "Kai".
    field->onValueChanged.add({*field, [this](const std::string& s) {
                                   if (s.find('\n') != std::string::npos)
                                       field->setText(s.substr(0, s.find('\n')));
                               }});
    tap(ON_FIELD);
    type("Kai\n");
    EXPECT_EQ(field->text(), "Kai");
    EXPECT_EQ(changes, (std::vector<std::string>{"Kai\n", "Kai"}));
}

// Each way of pasting adds the clipboard's text as it is; a V alone is only typing.
TEST_F(InputFieldTest, PasteAddsTheClipboardsTextLineBreaksAndAll) {
    struct Case {
        std::vector<const char*> held;
        const char* key;
        bool pastes;
    } cases[] = {
        {{"left ctrl"}, "v", true},       {{"right ctrl"}, "v", true}, {{"left gui"}, "v", true},
        {{"left shift"}, "insert", true}, {{}, "paste", true},         {{}, "v", false},
        {{"left shift"}, "v", false},
    };
    t.backend().clipboard().setText("ne\nmo");
    tap(ON_FIELD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        field->setText("x");
        for (const char* k : c.held)
            ctx().input().feedKeyDown(k);
        key(c.key);
        for (const char* k : c.held)
            ctx().input().feedKeyUp(k);
        // feedKeyDown sends a key and no text, so a V that does not paste leaves "x" and not "xv".
        EXPECT_EQ(field->text(), c.pastes ? "xne\nmo" : "x");
    }
}

// Ctrl+A selects the whole text, drawn on a highlight; what is typed, pasted or erased next
// replaces all of it, and a press elsewhere lets the selection go.
TEST_F(InputFieldTest, SelectAllIsReplacedByWhatComesNext) {
    // Control is held around the A, and the extra frame takes in both releases before the test
    // goes on.
    auto selectAll = [this] {
        ctx().input().feedKeyDown("left ctrl");
        key("a");
        ctx().input().feedKeyUp("left ctrl");
        t.frames(1);
    };
    auto highlighted = [this] {
        DrawList list;
        UiRenderer::append(ctx(), list);
        return std::count_if(list.items.begin(), list.items.end(), [](const DrawItem& i) {
            return i.kind == DrawItem::Kind::Rect && i.color == UiStyle::SELECTION;
        });
    };
    tap(ON_FIELD);
    type("Momo");
    selectAll();
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(field->text(), "Momo") << "selecting changes nothing";
    type("Kai");
    EXPECT_EQ(field->text(), "Kai");
    EXPECT_EQ(highlighted(), 0);
    selectAll();
    key("backspace");
    t.frames(1);
    EXPECT_EQ(field->text(), "");
    type("Sora");
    selectAll();
    ctx().backend().clipboard().setText("Nami");
    ctx().input().feedKeyDown("left ctrl");
    key("v");
    ctx().input().feedKeyUp("left ctrl");
    t.frames(1);
    EXPECT_EQ(field->text(), "Nami");
    selectAll();
    tap(ELSEWHERE);
    tap(ON_FIELD);
    // A selection that outlived the focus would be replaced here, leaving "!" alone.
    type("!");
    EXPECT_EQ(field->text(), "Nami!") << "the selection went with the focus";
}

TEST_F(InputFieldTest, PastingKeepsTheLimits) {
    field->characterLimit = 4;
    t.backend().clipboard().setText("ありがとう");
    tap(ON_FIELD);
    ctx().input().feedKeyDown("left ctrl");
    key("v");
    ctx().input().feedKeyUp("left ctrl");
    // A paste too long for the limit is cut to four letters, not refused whole.
    EXPECT_EQ(field->text(), "ありがと");
}

// The null backend measures 0.6 of the font size a character: at 28, three fit in 51.
TEST_F(InputFieldTest, AWidthLimitCutsWhatWouldNotFitTheLabel) {
    label->fontSize = 28;
    // A letter is 28 * 0.6 = 16.8 wide, so three take 50.4 and a fourth would make 67.2.
    field->widthLimit = 51;
    field->setText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    field->setText("ありがとう");
    EXPECT_EQ(field->text(), "ありが");
    // Now a letter is 33.6 wide and two would take 67.2, so one fits: the label's font size at the
    // time of setText counts.
    label->fontSize = 56;
    field->setText("abcdef");
    EXPECT_EQ(field->text(), "a");
}

// A letter with its combining accent, a flag, a family emoji: each one letter for the limit,
// and backspace takes a whole one.
TEST_F(InputFieldTest, TheLimitCountsLettersAsAReaderDoes) {
    // The first row is twelve code points but six letters, so a limit of six keeps it all; in the
    // last, three Hangul jamo form one syllable and only the x goes.
    struct Case {
        const char* typed;
        int limit;
        const char* kept;
    } cases[] = {
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", 6, "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"},
        {"e\u0301e\u0301e\u0301", 2, "e\u0301e\u0301"},
        {"\u304B\u3099\u304B\u3099", 1, "\u304B\u3099"},
        {"\u1100\u1161\u11A8x", 1, "\u1100\u1161\u11A8"},
    };
    for (const Case& c : cases) {
        field->characterLimit = c.limit;
        field->setText("");
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    field->characterLimit = 0;
    field->setText("ae\u0301");
    tap(ON_FIELD);
    key("backspace");
    EXPECT_EQ(field->text(), "a");
}

// The null backend's font has no emoji, like the game's own.
TEST_F(InputFieldTest, CharactersTheFontCannotDrawAreRefusedAndSaidSo) {
    std::vector<std::string> refused;
    field->onRefused.add({*field, [&](const std::string& s) { refused.push_back(s); }});
    field->setText("Mo\U0001F600mo\U0001F41F");
    EXPECT_EQ(field->text(), "Momo");
    // Refused characters from different places in the text come in one call, joined in order.
    EXPECT_EQ(refused, std::vector<std::string>{"\U0001F600\U0001F41F"});
    field->setText("Momo!");
    EXPECT_EQ(refused.size(), 1u) << "only when something was left out";
}

}  // namespace
