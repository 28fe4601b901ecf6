/*
 * Checks what instantiating a scene object yields: settings, names, order and placement are
 * carried over, handles into the original are turned to the matching part of the copy, and
 * listeners stay behind. A test builds an original, often the Panel, copies it with copyOf() and
 * reads the result back with part<T>(), which finds a component by the same child path in original
 * and copy alike. Small components made for the purpose show what the widgets cannot: when a copy
 * wakes, whom its handlers call and what happens to a member that has no copy. Keeper::log is
 * static, so tests that read it clear it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

constexpr NotificationName PING{"ping"};

constexpr Color ROSE{0.9f, 0.2f, 0.4f, 0.8f};
constexpr Color MINT{0.2f, 0.9f, 0.6f, 1};

// Gives the new object a RectTransform straight away, which is why callers can take
// get<RectTransform>() of the result as a handle target without adding one.
SceneObject& uiChild(SceneObject& parent, const std::string& name) {
    SceneObject& obj = parent.scene().create(name, &parent);
    obj.add<RectTransform>();
    return obj;
}

// What a copy has to carry over: a naming panel with every widget kind, their settings off the
// defaults and their handles pointing at parts inside the panel.
struct Panel {
    // Borrowed pointers: the scene creates these objects and Panel frees nothing, so they may be
    // used only as long as the scene keeps them.
    SceneObject* root;
    Button* ok;
    InputField* name;
    Slider* volume;
    ScrollView* list;

    explicit Panel(Scene& scene) {
        root = &scene.create("NamingPanel");
        root->setTag("Panel");
        root->add<RectTransform>([](RectTransform& rt) {
            rt.anchorMin = {0.1f, 0.2f};
            rt.anchorMax = {0.9f, 0.8f};
            rt.pivot = {0, 1};
            rt.anchoredPosition = {12, -34};
            rt.sizeDelta = {-20, -40};
        });
        root->add<CanvasGroup>([](CanvasGroup& g) {
            g.alpha = 0.25f;
            g.blocksRaycasts = false;
        });
        root->add<Image>([](Image& i) {
            i.color = ROSE;
            i.raycastTarget = false;
            i.sprite = "Sprite/panel";
            i.cornerRadius = 24;
            i.outlineColor = MINT;
            i.outlineWidth = 3;
        });
        root->add<VerticalLayout>([](VerticalLayout& v) {
            // Left, right, top, bottom, as the settings test reads them back. Four different
            // numbers make two swapped sides show up.
            v.padding = {1, 2, 3, 4};
            v.spacing = 22;
            v.controlChildWidth = false;
            v.childAlignment = DrawItem::Align::End;
            v.fitHeight = true;
        });
        root->add<PointerTrigger>();
        // The order of these four calls is the order of the children, and a test compares it as
        // Name, Volume, List, OK.
        buildName();
        buildVolume();
        buildList();
        buildOk();
    }

    void buildName() {
        SceneObject& field = uiChild(*root, "Name");
        name = &field.add<InputField>();
        // The limit of 8 leaves room for the five letters of "Marlo", so the text compared later
        // is the whole word.
        name->characterLimit = 8;
        name->interactable = false;
        name->setText("Marlo");
        Text& label = uiChild(field, "Label").add<Text>([](Text& t) {
            t.fontSize = 31;
            t.hAlign = DrawItem::Align::End;
            t.vAlign = DrawItem::Align::Start;
            t.wrap = false;
            t.bold = true;
            t.color = MINT;
        });
        name->textComponent = &label;
        SceneObject& hint = uiChild(field, "Hint");
        name->placeholder = &hint.add<Text>([](Text& t) { t.text = "name?"; });
        hint.add<LayoutElement>([](LayoutElement& e) {
            e.preferredHeight = 44;
            e.ignoreLayout = true;
        });
    }

    void buildVolume() {
        SceneObject& bar = uiChild(*root, "Volume");
        volume = &bar.add<Slider>();
        volume->interactable = false;
        volume->setValue(0.75f);
        // Names the widgets do not look for by themselves, so only the handles can find them.
        volume->fillRect = uiChild(uiChild(bar, "Track"), "Bar").get<RectTransform>();
    }

    void buildList() {
        SceneObject& window = uiChild(*root, "List");
        list = &window.add<ScrollView>();
        SceneObject& rows = uiChild(uiChild(window, "Port"), "Rows");
        list->content = rows.get<RectTransform>();
        // An inactive object three levels below the list shows that the active flag is copied at
        // depth. Its path, List/Port/Rows/Row, also serves as the parent in the test that copies
        // the panel into itself.
        uiChild(rows, "Row").setActive(false);
    }

    void buildOk() {
        SceneObject& button = uiChild(*root, "OK");
        ok = &button.add<Button>([](Button& b) {
            b.pressedTint = MINT;
            b.disabledTint = ROSE;
        });
        // The graphic sits on a child, not on the button's own object, so a copied handle has to
        // be matched across objects.
        ok->targetGraphic = &uiChild(button, "Face").add<Image>();
        // Tests that press the button must turn this on again before they copy the panel, since
        // the copy takes over the flag.
        ok->setInteractable(false);
        button.transform().setLocalPosition({1, 2, 3});
        button.transform().setLocalRotation(30);
        button.transform().setLocalScale({2, 2, 1});
    }
};

class ObjectCopierTest : public ::testing::Test {
protected:
    Scene& scene() { return t.ctx().scene(); }
    // Without a parent the copy stands by itself; with one it becomes that object's child, which
    // may even lie inside the original.
    SceneObject& copyOf(const SceneObject& original, SceneObject* parent = nullptr) {
        return t.ctx().instantiate(original, parent);
    }
    // An empty path means the root itself, as findChild() is asked only for objects below it. A
    // missing object or component is reported with its path, so a call whose result is dropped
    // still checks that the part is there.
    template <class T>
    static T& part(SceneObject& root, const std::string& path) {
        SceneObject* obj = path.empty() ? &root : root.findChild(path);
        EXPECT_NE(obj, nullptr) << path;
        T* c = obj ? obj->get<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    // The test framework builds a new fixture for each test, so every test starts with a context
    // and scene of its own.
    marlo::test::TestContext t;
};

TEST_F(ObjectCopierTest, EveryUiWidgetKeepsItsSettings) {
    Panel panel(scene());
    SceneObject& copy = copyOf(*panel.root);

    auto& rt = part<RectTransform>(copy, "");
    EXPECT_EQ(rt.anchorMin, Vector2(0.1f, 0.2f));
    EXPECT_EQ(rt.anchorMax, Vector2(0.9f, 0.8f));
    EXPECT_EQ(rt.pivot, Vector2(0, 1));
    EXPECT_EQ(rt.anchoredPosition, Vector2(12, -34));
    EXPECT_EQ(rt.sizeDelta, Vector2(-20, -40));
    auto& group = part<CanvasGroup>(copy, "");
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    EXPECT_FALSE(group.blocksRaycasts);
    auto& image = part<Image>(copy, "");
    EXPECT_EQ(image.color, ROSE);
    EXPECT_FALSE(image.raycastTarget);
    EXPECT_EQ(image.sprite, "Sprite/panel");
    EXPECT_FLOAT_EQ(image.cornerRadius, 24);
    EXPECT_EQ(image.outlineColor, MINT);
    EXPECT_FLOAT_EQ(image.outlineWidth, 3);
    auto& layout = part<VerticalLayout>(copy, "");
    EXPECT_FLOAT_EQ(layout.padding.left, 1);
    EXPECT_FLOAT_EQ(layout.padding.right, 2);
    EXPECT_FLOAT_EQ(layout.padding.top, 3);
    EXPECT_FLOAT_EQ(layout.padding.bottom, 4);
    EXPECT_FLOAT_EQ(layout.spacing, 22);
    EXPECT_FALSE(layout.controlChildWidth);
    EXPECT_EQ(layout.childAlignment, DrawItem::Align::End);
    EXPECT_TRUE(layout.fitHeight);
    part<PointerTrigger>(copy, "");

    auto& field = part<InputField>(copy, "Name");
    EXPECT_EQ(field.text(), "Marlo");
    EXPECT_EQ(field.characterLimit, 8);
    EXPECT_FALSE(field.interactable);
    auto& label = part<Text>(copy, "Name/Label");
    EXPECT_FLOAT_EQ(label.fontSize, 31);
    EXPECT_EQ(label.hAlign, DrawItem::Align::End);
    EXPECT_EQ(label.vAlign, DrawItem::Align::Start);
    EXPECT_FALSE(label.wrap);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.color, MINT);
    EXPECT_EQ(part<Text>(copy, "Name/Hint").text, "name?");
    auto& element = part<LayoutElement>(copy, "Name/Hint");
    EXPECT_FLOAT_EQ(element.preferredHeight, 44);
    EXPECT_TRUE(element.ignoreLayout);

    auto& slider = part<Slider>(copy, "Volume");
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_FALSE(slider.interactable);
    // Presence only; what becomes of the content handle is checked in the tests on handles.
    part<ScrollView>(copy, "List");

    auto& button = part<Button>(copy, "OK");
    EXPECT_EQ(button.pressedTint, MINT);
    EXPECT_EQ(button.disabledTint, ROSE);
    EXPECT_FALSE(button.interactable());
}

TEST_F(ObjectCopierTest, WorldComponentsKeepTheirSettings) {
    // Sprites are referred to by address. The copy is expected to point at these same two, not at
    // duplicates.
    Sprite fish("Sprite/fish", "fish.svg", {1, 2});
    Sprite fin("Sprite/fin", "fin.svg", {1, 1});
    SceneObject& original = scene().create("Fish");
    original.add<SpriteRenderer>([&](SpriteRenderer& r) {
        r.sprite = &fish;
        r.color = ROSE;
        r.materialColor = MINT;
        r.flipX = true;
        r.sortingOrder = 7;
        r.setSortingLayerName("Foreground");
    });
    original.add<BoxCollider2D>([](BoxCollider2D& c) {
        c.size = {3, 4};
        c.offset = {0.5f, -0.5f};
        c.isTrigger = true;
    });
    original.add<Animator>([&](Animator& a) {
        a.speed = 0.5f;
        a.addState({"idle", {&fish}, 12, true, ""});
        a.addState({"swim", {&fin, &fish}, 8, true, ""});
        a.addTrigger("go", "swim");
    });
    original.add<Canvas>([](Canvas& c) {
        c.sortOrder = 90;
        c.matchWidthOrHeight = 1;
    });
    SceneObject& copy = copyOf(original);

    auto& renderer = part<SpriteRenderer>(copy, "");
    EXPECT_EQ(renderer.sprite, &fish);
    EXPECT_EQ(renderer.color, ROSE);
    EXPECT_EQ(renderer.materialColor, MINT);
    EXPECT_TRUE(renderer.flipX);
    // Never set on the original, so it shows that flipX was not carried into its neighbour.
    EXPECT_FALSE(renderer.flipY);
    EXPECT_EQ(renderer.sortingOrder, 7);
    EXPECT_EQ(renderer.sortingLayerName(), "Foreground");
    auto& box = part<BoxCollider2D>(copy, "");
    EXPECT_EQ(box.size, Vector2(3, 4));
    EXPECT_EQ(box.offset, Vector2(0.5f, -0.5f));
    EXPECT_TRUE(box.isTrigger);
    auto& animator = part<Animator>(copy, "");
    EXPECT_FLOAT_EQ(animator.speed, 0.5f);
    // Firing the trigger on the copy shows that states and triggers came along: "go" leads to
    // "swim", whose first sprite is fin, while "idle" has only fish. The sprite therefore tells
    // the two states apart.
    animator.setTrigger("go");
    EXPECT_EQ(animator.currentState(), "swim");
    EXPECT_EQ(animator.currentSprite(), &fin);
    auto& canvas = part<Canvas>(copy, "");
    EXPECT_EQ(canvas.sortOrder, 90);
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, 1);
    // The copy's collider joined the physics of its own.
    scene().destroy(original);
    // Taken about its offset, a box of 3 by 4 at (0.5, -0.5) spans x from -1 to 2 and y from -2.5
    // to 1.5, so it covers the origin. The original has the same box in the same place and has to
    // be gone before the answer can be the copy's alone.
    EXPECT_EQ(t.ctx().physics().overlapPoint({0, 0}), &box);
}

TEST_F(ObjectCopierTest, NamesTagsActiveFlagsPlacementAndOrderAreKept) {
    Panel panel(scene());
    SceneObject& parent = scene().create("Canvas");
    SceneObject& copy = copyOf(*panel.root, &parent);

    EXPECT_EQ(copy.name(), "NamingPanel");
    EXPECT_EQ(copy.tag(), "Panel");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    std::vector<std::string> children;
    for (Transform* child : copy.transform().children())
        children.push_back(child->object().name());
    EXPECT_EQ(children, (std::vector<std::string>{"Name", "Volume", "List", "OK"}));
    SceneObject* row = copy.findChild("List/Port/Rows/Row");
    // Must stop the test here, as the next line goes through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->activeSelf());
    // These are local values, so the new parent does not enter into the comparison.
    const Transform& ok = copy.findChild("OK")->transform();
    EXPECT_EQ(ok.localPosition(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(ok.localRotation(), 30);
    EXPECT_EQ(ok.localScale(), Vector3(2, 2, 1));
}

TEST_F(ObjectCopierTest, HandlesIntoTheCopyPointAtTheCopyOthersKeepTheirTarget) {
    Panel panel(scene());
    SceneObject& outside = scene().create("Elsewhere");
    Image& shared = outside.add<Image>();
    // An empty handle is a case of its own: the copy's must be empty too, although the copy does
    // have a Rows object it could point at.
    panel.list->content = nullptr;
    SceneObject& copy = copyOf(*panel.root);

    // Addresses are compared, so a handle still pointing at the original's Face would fail even
    // though both images look alike.
    EXPECT_EQ(part<Button>(copy, "OK").targetGraphic.get(), &part<Image>(copy, "OK/Face"));
    EXPECT_EQ(part<InputField>(copy, "Name").textComponent.get(), &part<Text>(copy, "Name/Label"));
    EXPECT_EQ(part<InputField>(copy, "Name").placeholder.get(), &part<Text>(copy, "Name/Hint"));
    EXPECT_EQ(part<Slider>(copy, "Volume").fillRect.get(), &part<RectTransform>(copy, "Volume/Track/Bar"));
    EXPECT_FALSE(part<ScrollView>(copy, "List").content);

    // Now the handle leads out of the panel. The copy has no counterpart for that image, so the
    // second copy must share the very same one.
    panel.ok->targetGraphic = &shared;
    SceneObject& second = copyOf(*panel.root);
    EXPECT_EQ(part<Button>(second, "OK").targetGraphic.get(), &shared);
    // The original's handles are left as they were.
    EXPECT_EQ(panel.name->textComponent.get(), &part<Text>(*panel.root, "Name/Label"));
}

// A component that keeps handles to objects and a callback of its own.
struct Keeper : Component {
    Ref<SceneObject> self;
    Ref<SceneObject> child;
    // Handles inside a container have to be retargeted one by one, not just those that are direct
    // members.
    std::vector<Ref<Text>> labels;
    Callback<> onDone;
    // Shared by all Keepers, original and copy alike, and it outlives a test; hence the clear()
    // before a test compares it.
    static inline std::vector<std::string> log;
    // Writes for example "awake self 2": the handle already points at this very object and two
    // labels are set. "other" would mean that self was still empty or still pointed at the
    // original.
    void awake() override {
        // Everything of the copy stands and points into it when it wakes.
        log.push_back(std::string("awake ") + (self.get() == &object() ? "self" : "other") + " " +
                      std::to_string(labels.size()));
    }
    void start() override { log.push_back("start"); }
};

TEST_F(ObjectCopierTest, HandlesOfEveryKindInAComponentAreRetargeted) {
    Keeper::log.clear();
    SceneObject& original = scene().create("Keeper");
    SceneObject& inner = scene().create("Inner", &original);
    Text& a = inner.add<Text>();
    Text& b = scene().create("Other").add<Text>();
    // The handles are set in the initialiser, not after add(), because the original wakes with
    // them in place: its own log line is also "awake self 2".
    original.add<Keeper>([&](Keeper& k) {
        k.self = &original;
        k.child = &inner;
        // One label inside the original and one outside it, in the same list: the first must
        // change in the copy, the second must not.
        k.labels = {&a, &b};
    });
    SceneObject& copy = copyOf(original);
    auto& keeper = part<Keeper>(copy, "");
    EXPECT_EQ(keeper.self.get(), &copy);
    EXPECT_EQ(keeper.child.get(), copy.findChild("Inner"));
    ASSERT_EQ(keeper.labels.size(), 2u);
    EXPECT_EQ(keeper.labels[0].get(), &part<Text>(copy, "Inner"));
    EXPECT_EQ(keeper.labels[1].get(), &b);
    // One line from the original and one from the copy. No "start" appears because no frame has
    // run yet.
    EXPECT_EQ(Keeper::log, (std::vector<std::string>{"awake self 2", "awake self 2"}));
}

TEST_F(ObjectCopierTest, ListenersAndCallbacksStayWithTheOriginal) {
    Panel panel(scene());
    SceneObject& listener = scene().create("Listener");
    int clicks = 0, edits = 0, slides = 0, done = 0;
    // Panel leaves the button disabled. It is enabled before the copy is made, so press() can
    // succeed on both buttons.
    panel.ok->setInteractable(true);
    panel.ok->onClick.add({listener, [&](SceneObject&) { ++clicks; }});
    panel.name->onValueChanged.add({listener, [&](const std::string&) { ++edits; }});
    panel.volume->onValueChanged.add({listener, [&](float) { ++slides; }});
    Keeper& keeper = panel.root->add<Keeper>();
    keeper.onDone = {listener, [&] { ++done; }};
    SceneObject& copy = copyOf(*panel.root);

    EXPECT_TRUE(part<Button>(copy, "OK").press());
    part<InputField>(copy, "Name").setText("Pip");
    part<Slider>(copy, "Volume").setValue(0.1f);
    EXPECT_FALSE(part<Keeper>(copy, "").onDone);
    // The counters only go up, so a sum of 0 means that none of the four was called.
    EXPECT_EQ(clicks + edits + slides + done, 0);
    EXPECT_TRUE(panel.ok->press());
    panel.name->setText("Pip");
    keeper.onDone();
    // One click, one edit and one done make 3. The original's slider is not moved, so slides is
    // left out.
    EXPECT_EQ(clicks + edits + done, 3);
}

// A click handler that copies the row of the button just pressed copies it while it looks held.
TEST_F(ObjectCopierTest, CopyOfAHeldButtonIsNotHeld) {
    Panel panel(scene());
    panel.ok->setInteractable(true);
    // Tints the target graphic with pressedTint, which Panel set to MINT; that tint is what the
    // copy must not keep.
    panel.ok->setPressedLook(true);
    SceneObject& copy = copyOf(*panel.root);
    // The copy's tint is read after a frame has run, not right after copying.
    t.frames(1);
    EXPECT_EQ(part<Image>(copy, "OK/Face").tint(), Color::white());
    EXPECT_EQ(panel.ok->targetGraphic->tint(), MINT);
}

TEST_F(ObjectCopierTest, CopyWakesAsAWholeAndStartsBeforeItsFirstUpdate) {
    Keeper::log.clear();
    SceneObject& original = scene().create("Keeper");
    original.add<Keeper>([&](Keeper& k) { k.self = &original; });
    // Lets the original get its start() over with. The log is then cleared, so the lines that
    // follow come from the copy alone.
    t.frames(1);
    Keeper::log.clear();

    copyOf(original);
    // Waking happens within the copy call itself, while start() waits for the next frame. The 0 is
    // the number of labels, as none were set here.
    EXPECT_EQ(Keeper::log, std::vector<std::string>{"awake self 0"});
    t.frames(1);
    EXPECT_EQ(Keeper::log, (std::vector<std::string>{"awake self 0", "start"}));

    // An inactive original gives an inactive copy that wakes when it is activated.
    original.setActive(false);
    Keeper::log.clear();
    SceneObject& late = copyOf(original);
    t.frames(1);
    EXPECT_TRUE(Keeper::log.empty());
    late.setActive(true);
    // The late copy wakes inside setActive(), without a frame in between.
    EXPECT_EQ(Keeper::log, std::vector<std::string>{"awake self 0"});
}

struct Listening : Component {
    std::vector<const Component*> heard;
    // Records this rather than counting, so the list tells which instance's handler ran.
    void onPing(const Notification&) { heard.push_back(this); }
};

TEST_F(ObjectCopierTest, NotificationHandlersCallTheCopy) {
    SceneObject& original = scene().create("Ear");
    // The handler is registered on the original alone. The copy has to get the registration by
    // being copied, bound to itself: a handler still bound to the original would fill the
    // original's list.
    original.add<Listening>([](Listening& l) { l.handles(PING, &Listening::onPing); });
    auto& copy = part<Listening>(copyOf(original), "");
    copy.deliver(Notification{nullptr, "ping", std::nullopt});
    EXPECT_EQ(copy.heard, std::vector<const Component*>{&copy});
    EXPECT_TRUE(part<Listening>(original, "").heard.empty());
}

struct Owning : Component {
    // A unique_ptr member deletes the implicit copy constructor, which makes this a component that
    // cannot be copied.
    std::unique_ptr<int> state = std::make_unique<int>(1);
};

TEST_F(ObjectCopierTest, ComponentThatCannotBeCopiedIsLeftOutAndLogged) {
    SceneObject& root = scene().create("Root");
    SceneObject& holder = scene().create("Holder", &root);
    holder.add<Owning>();
    holder.add<Text>([](Text& x) { x.text = "kept"; });
    // Empties the log, so the lines taken after the copy are those written by the copying.
    t.ctx().log().take();
    SceneObject& copy = copyOf(root);
    EXPECT_EQ(part<Text>(copy, "Holder").text, "kept");
    EXPECT_EQ(copy.findChild("Holder")->get<Owning>(), nullptr);
    std::vector<std::string> lines = t.ctx().log().take();
    ASSERT_EQ(lines.size(), 1u);
    // The message names the component's type and the path of its object, starting at the root
    // being copied.
    EXPECT_NE(lines[0].find("Owning on Root/Holder"), std::string::npos) << lines[0];
}

TEST_F(ObjectCopierTest, DestroyedPartsAreNotCopied) {
    Panel panel(scene());
    // No frame runs between destroying and copying, so the copy must leave these objects out right
    // away. OK itself stays although its child is gone.
    scene().destroy(*panel.root->findChild("List"));
    scene().destroy(*panel.root->findChild("OK/Face"));
    SceneObject& copy = copyOf(*panel.root);
    EXPECT_EQ(copy.findChild("List"), nullptr);
    EXPECT_EQ(copy.findChild("OK/Face"), nullptr);
    EXPECT_NE(copy.findChild("OK"), nullptr);
}

TEST_F(ObjectCopierTest, CopyMadeInsideItsOriginalHoldsOnlyTheOriginalsParts) {
    Panel panel(scene());
    SceneObject& row = *panel.root->findChild("List/Port/Rows/Row");
    // The new parent is part of what is being copied. If the copying also took in what it had just
    // added, the copy would hold another NamingPanel under its own Row; instead it holds the Row
    // with nothing of the sort below.
    SceneObject& nested = copyOf(*panel.root, &row);
    EXPECT_EQ(nested.transform().parent(), &row.transform());
    EXPECT_EQ(nested.findChild("List/Port/Rows/Row/NamingPanel"), nullptr);
    EXPECT_NE(nested.findChild("List/Port/Rows/Row"), nullptr);
}

}  // namespace
