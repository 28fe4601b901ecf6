/*
 * Covers templates registered under a path with a builder function: the builder runs once to make
 * a hidden prototype, and instantiate hands out independent copies of it. The fixture registers a
 * small naming panel, counts the runs of its builder and puts a component on the root that logs
 * its life-cycle steps. The tests read both records to tell building from instantiating, and
 * search finds, object lists and draw lists for traces of the prototype.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

constexpr const char* PATH = "Prefabs/UIs/NamePanel";

// Counts its steps; a prototype must never take any.
struct Steps : Component {
    // Shared by all copies of the component, so a step taken by the prototype would show up here
    // among those of the instances.
    static inline std::vector<std::string> log;
    void awake() override { log.push_back("awake " + object().name()); }
    void start() override { log.push_back("start"); }
    void update() override { log.push_back("update"); }
};

class TemplateRegistryTest : public ::testing::Test {
protected:
    TemplateRegistryTest() {
        // The static log outlives each fixture, and entries left by an earlier test would break
        // the exact comparisons below.
        Steps::log.clear();
        // Only a real build passes through this lambda; a copy of the prototype does not, which is
        // why builds stays at 1 while instances multiply.
        ctx().templates().add(PATH, [this](Context& c, SceneObject* parent) -> SceneObject& {
            ++builds;
            return build(c, parent);
        });
    }

    // A naming panel: a canvas with a field for the name, a slider and a button, tagged so the
    // finds by tag can see it.
    static SceneObject& build(Context& c, SceneObject* parent) {
        SceneObject& root = c.scene().create("NamePanel", parent);
        root.setTag("Panel");
        root.add<Canvas>();
        root.add<RectTransform>([](RectTransform& rt) { rt.stretch(); });
        root.add<Image>([](Image& i) { i.color = Color::white(); });
        root.add<Steps>();
        SceneObject& field = c.scene().create("Field", &root);
        field.add<RectTransform>();
        auto& input = field.add<InputField>([](InputField& f) { f.characterLimit = 6; });
        SceneObject& label = c.scene().create("Label", &field);
        label.add<RectTransform>();
        // A reference from one object of the panel to another. In a copy it has to point at the
        // copy's own label, not at the prototype's.
        input.textComponent = &label.add<Text>();
        SceneObject& slider = c.scene().create("Slider", &root);
        slider.add<RectTransform>();
        slider.add<Slider>().setValue(0.5f);
        SceneObject& ok = c.scene().create("OK", &root);
        ok.add<RectTransform>();
        ok.add<Image>();
        ok.add<Button>();
        return root;
    }

    Context& ctx() { return t.ctx(); }
    Scene& scene() { return ctx().scene(); }

    // Members are initialised before the constructor body runs, so the body can already register
    // its template through ctx().
    marlo::test::TestContext t;
    int builds = 0;
};

TEST_F(TemplateRegistryTest, BuiltOnceHoweverOftenItIsInstantiated) {
    EXPECT_EQ(builds, 0);
    std::vector<SceneObject*> panels;
    for (int i = 0; i < 3; ++i)
        panels.push_back(ctx().instantiate(PATH));
    EXPECT_EQ(builds, 1);
    ASSERT_NE(panels[0], panels[1]);
    // Each instance is a whole one of its own.
    InputField* first = panels[0]->findChild("Field")->get<InputField>();
    InputField* second = panels[1]->findChild("Field")->get<InputField>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The limit of 6 set by the builder must have been copied along: of these 14 characters only
    // the first six, "Marlo-", remain. The second panel stays empty because the two share no
    // state.
    first->setText("Marlo-the-long");
    EXPECT_EQ(first->text(), "Marlo-");
    EXPECT_EQ(first->textComponent.get(), panels[0]->findChild("Field/Label")->get<Text>());
    EXPECT_EQ(second->text(), "");
    EXPECT_FLOAT_EQ(panels[2]->findChild("Slider")->get<Slider>()->value(), 0.5f);
}

TEST_F(TemplateRegistryTest, InstancesWakeAndRunLikeFreshObjects) {
    SceneObject* panel = ctx().instantiate(PATH);
    // Waking happens inside instantiate itself, while start and update wait for the first frame.
    EXPECT_EQ(Steps::log, std::vector<std::string>{"awake NamePanel"});
    t.frames(1);
    EXPECT_EQ(Steps::log, (std::vector<std::string>{"awake NamePanel", "start", "update"}));
    EXPECT_EQ(scene().find("NamePanel"), panel);
}

TEST_F(TemplateRegistryTest, PrototypeIsHiddenFromFindsStepsAndDrawing) {
    SceneObject* panel = ctx().instantiate(PATH);
    EXPECT_FALSE(ctx().buildDrawList().items.empty());
    // With the only instance gone, whatever a find, the object list or the draw list still
    // returned would have to be the prototype.
    scene().destroy(*panel);
    // The instance was destroyed before its first frame, so any start or update logged during
    // these two frames would come from the prototype.
    t.frames(2);

    EXPECT_EQ(scene().find("NamePanel"), nullptr);
    EXPECT_EQ(scene().findPath("NamePanel/Field"), nullptr);
    EXPECT_EQ(scene().findWithTag("Panel"), nullptr);
    EXPECT_EQ(scene().findOf<InputField>(), nullptr);
    EXPECT_TRUE(scene().findAllOf<Canvas>().empty());
    for (SceneObject* obj : scene().objects())
        EXPECT_FALSE(obj->isPrototype()) << obj->name();
    EXPECT_TRUE(ctx().buildDrawList().items.empty());
    // Only the destroyed instance ever woke.
    EXPECT_EQ(Steps::log, std::vector<std::string>{"awake NamePanel"});
}

TEST_F(TemplateRegistryTest, PrototypeOutlivesASceneChange) {
    ctx().instantiate(PATH);
    scene().changeScene();
    t.frames(1);
    SceneObject* again = ctx().instantiate(PATH);
    ASSERT_NE(again, nullptr);
    // Had the prototype gone with the old scene, this second instantiate would have needed another
    // build and the count would be 2.
    EXPECT_EQ(builds, 1);
    EXPECT_NE(again->findChild("Field")->get<InputField>(), nullptr);
}

TEST_F(TemplateRegistryTest, InstanceGoesBelowTheParentAsBuilt) {
    SceneObject& canvas = scene().create("DialogCanvas");
    SceneObject* panel = ctx().instantiate(PATH, &canvas);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &canvas.transform());
    // The copy must not take over the prototype mark, or the path search below would pass it by.
    EXPECT_FALSE(panel->isPrototype());
    EXPECT_EQ(scene().findPath("DialogCanvas/NamePanel/OK"), panel->findChild("OK"));
}

TEST_F(TemplateRegistryTest, RegisteringAgainRebuildsFromTheNewBuilder) {
    ctx().instantiate(PATH);
    ctx().templates().add(PATH, [](Context& c, SceneObject* parent) -> SceneObject& {
        return c.scene().create("Other", parent);
    });
    SceneObject* other = ctx().instantiate(PATH);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->name(), "Other");
    // The counter belongs to the fixture's builder alone. Staying at 1 shows that the replaced
    // builder was not run again.
    EXPECT_EQ(builds, 1);
}

// What is changed on the loaded template goes into every instance made after the change, and
// into none made before it; loading builds it once and wakes nothing.
TEST_F(TemplateRegistryTest, ChangesOnTheLoadedTemplateCarryIntoLaterInstances) {
    SceneObject* before = ctx().instantiate(PATH);
    SceneObject* loaded = ctx().templates().load(ctx(), PATH);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isPrototype());
    // Loading twice gives the same object, so edits made through either pointer reach the same
    // template.
    EXPECT_EQ(ctx().templates().load(ctx(), PATH), loaded);
    EXPECT_EQ(builds, 1);
    loaded->transform().setLocalPosition({4, -1, 0});
    loaded->findChild("Slider")->get<Slider>()->setValue(0.9f);
    SceneObject* after = ctx().instantiate(PATH);
    // This instance has no parent, so the position read back is the local one set on the template.
    EXPECT_EQ(after->transform().position(), (Vector3{4, -1, 0}));
    EXPECT_FLOAT_EQ(after->findChild("Slider")->get<Slider>()->value(), 0.9f);
    EXPECT_EQ(before->transform().position(), Vector3::zero());
    EXPECT_FLOAT_EQ(before->findChild("Slider")->get<Slider>()->value(), 0.5f);
    EXPECT_EQ(Steps::log, (std::vector<std::string>{"awake NamePanel", "awake NamePanel"}));
}

TEST_F(TemplateRegistryTest, UnknownPathGivesNoneAndAnError) {
    // Empties the log first, so that the two lines counted below come from the two failed calls
    // alone.
    ctx().log().take();
    EXPECT_EQ(ctx().instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(ctx().templates().load(ctx(), "Prefabs/Missing"), nullptr);
    std::vector<std::string> lines = ctx().log().take();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("template not found: Prefabs/Missing"), std::string::npos);
}

}  // namespace
