/*
 * Pins down how the game's shared instances are found, created, kept and lost, and how the named
 * logger orders and shows its lines. Two kinds of singleton are covered: one hands out a reference
 * and creates a missing instance, the other hands out a pointer and only looks. The tests place
 * components in the scene by hand or call Instance(), then ask the scene what exists.
 */
#include <gtest/gtest.h>

#include "core/BrellSingletonMonoBehaviour.h"
#include "core/GameUtil.h"
#include "core/SingletonMonoBehaviour.h"
#include "platform/ui/Text.h"
#include "services/SimpeLoggerTargetCanvas.h"
#include "services/SimpleLogger.h"
#include "services/ad/ADService.h"
#include "support/TestContext.h"

namespace {

// Stands for the kind that is never created on demand, so its Instance() can be null.
struct FindOnly : SingletonMonoBehaviour<FindOnly> {};

class SingletonTest : public ::testing::Test {
protected:
    marlo::test::TestContext t;
    platform::Scene& scene() { return t.ctx().scene(); }
};

TEST_F(SingletonTest, FindOrCreateMakesExactlyOneNamedObject) {
    BrellAD::ADService& a = BrellAD::ADService::Instance();
    EXPECT_EQ(&a, &BrellAD::ADService::Instance());
    EXPECT_EQ(scene().findAllOf<BrellAD::ADService>().size(), 1u);
    // The created object is named after the type, with its namespace joined by a dot.
    ASSERT_NE(scene().find("BrellAD.ADService"), nullptr);
    EXPECT_TRUE(scene().keptAcrossScenes(a.object()));
}

// The first component added stays the instance. The second is not registered, yet its object is
// left in the scene.
TEST_F(SingletonTest, LaterComponentStaysUnregistered) {
    auto& first = scene().create("first").add<BrellAD::ADService>();
    auto& second = scene().create("second").add<BrellAD::ADService>();
    EXPECT_EQ(&BrellAD::ADService::Instance(), &first);
    EXPECT_NE(scene().find("second"), nullptr);
    (void)second;
}

TEST_F(SingletonTest, NamesWithoutServiceAreNotKept) {
    GameUtil& util = GameUtil::Instance();
    EXPECT_EQ(util.object().name(), "GameUtil");
    EXPECT_FALSE(scene().keptAcrossScenes(util.object()));
    // The Ref tests false once its object is gone, so it can be checked after the scene change
    // where the plain reference could not.
    platform::Ref<GameUtil> before(&util);
    scene().changeScene();
    t.frames(1);
    EXPECT_FALSE(before) << "the old instance went with its scene";
    // Asking again makes a live one in the new scene.
    EXPECT_TRUE(platform::Ref<GameUtil>(&GameUtil::Instance()));
    EXPECT_EQ(scene().findAllOf<GameUtil>().size(), 1u);
}

TEST_F(SingletonTest, FindOnlyNeverMakesOneAndLogs) {
    EXPECT_EQ(FindOnly::Instance(), nullptr);
    auto lines = t.ctx().log().take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("is nothing"), std::string::npos);
    auto& placed = scene().create("placed").add<FindOnly>();
    EXPECT_EQ(FindOnly::Instance(), &placed);
}

// No frame runs between the destroy and the next Instance() call, so a destroyed instance must be
// passed over at once, not a frame later.
TEST_F(SingletonTest, DestroyedInstanceCountsAsNone) {
    GameUtil& old = GameUtil::Instance();
    scene().destroy(old.object());
    EXPECT_NE(&GameUtil::Instance(), &old);
}

TEST(SimpleLoggerTest, NewestLineFirstAndSameInstanceByName) {
    marlo::test::TestContext t;
    auto& log = Brell::SimpleLogger::getInstance("default");
    EXPECT_EQ(&log, &Brell::SimpleLogger::getInstance("default"));
    log.info("a");
    log.error("b");
    // Exact text is compared, so lines logged under the same name in another test's context must
    // not show up here.
    EXPECT_EQ(log.renderText(), "[ERR] b\n[INFO] a\n");
}

TEST(SimpleLoggerTest, RenderLogFillsTheTargetsFirstLabel) {
    marlo::test::TestContext t;
    auto& scene = t.ctx().scene();
    platform::SceneObject& target = scene.create("LogCanvas");
    auto& canvas = target.add<Brell::SimpeLoggerTargetCanvas>();
    // With no Text below the target yet, the lookup gives null instead of failing.
    EXPECT_EQ(canvas.getLabel(), nullptr);
    platform::SceneObject& panel = scene.create("Panel", &target);
    auto& first = scene.create("Text", &panel).add<platform::Text>();
    scene.create("Other", &target).add<platform::Text>();
    // The search goes depth first: the Text inside Panel wins over the one on Other, although
    // Other sits a level higher.
    ASSERT_EQ(canvas.getLabel(), &first);
    auto& log = Brell::SimpleLogger::getInstance("default");
    log.info("hello");
    log.RenderLog(canvas.getLabel());
    EXPECT_EQ(first.text, "[INFO] hello\n");
    // A null label must be accepted, since getLabel() can return one.
    log.RenderLog(nullptr);
}

}  // namespace
