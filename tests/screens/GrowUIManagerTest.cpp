/*
 * Drives the main screen of the built game scene as a player would, by button name or fed key, and
 * checks what the screen does in return. The fixture marks the tutorials as shown, builds the
 * scene and runs one frame; tests then act through press() or key(), which run the frames
 * themselves. Results are read from PlayState, from which objects are active, and from the JSON
 * field dump. PlayState is static and shared with the scene, so a test can force WAIT or NONE to
 * choose how the next press is taken. Reading the dump also empties its list of sounds, so a sound
 * count covers the time since the previous dump.
 */
#include "screens/GrowUIManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "care/FoodManager.h"
#include "care/WaterManager.h"
#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "growth/GrowModel.h"
#include "platform/core/DumpFields.h"
#include "platform/ui/Button.h"
#include "points/PointModel.h"
#include "scene/GameScene.h"
#include "services/AudioControlService.h"
#include "services/ad/ADService.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "support/TestContext.h"
#include "support/TutorialsShown.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"

namespace {

using platform::SceneObject;
using STATE = PlayState::STATE;

// Counts "onLayoutMode" as the tutorials would hear it.
struct LayoutModeWatcher : platform::Component {
    // Counts the notifications heard since the watcher was added to the scene.
    int heard = 0;
    void awake() override { observe(Notifications::LAYOUT_MODE, &LayoutModeWatcher::onLayoutMode); }
    void onLayoutMode(const platform::Notification&) { ++heard; }
};

class GrowUIManagerTest : public ::testing::Test {
protected:
    // The order matters: the tutorials are marked before the scene is built, and the sounds are
    // drained last, so that a test's first dump holds its own sounds.
    GrowUIManagerTest() {
        // The main screen on its own: no tutorial dialog covers it.
        marlo::test::markTutorialsShown();
        marlo::GameScene::build(t.ctx());
        AudioControlService::Instance();
        t.frames(1);
        dump();  // forget the boot's sounds
    }
    GrowUIManager& ui() { return *t.ctx().scene().findOf<GrowUIManager>(); }
    GrowModel& grow() { return *t.ctx().scene().findOf<GrowModel>(); }
    DialogManager& dialogs() { return *t.ctx().scene().findOf<DialogManager>(); }
    nlohmann::json dump() { return t.ctx().dumpFields().build(); }
    // Also an inactive one: a root by name, then the path below it.
    SceneObject& object(const std::string& path) {
        // Splits at the first slash: "Canvas/CommonView/PointText" looks up the root "Canvas",
        // then "CommonView/PointText" below it. The path needs a slash, and both parts must exist,
        // because the results are dereferenced unchecked.
        auto slash = path.find('/');
        SceneObject* root = t.ctx().scene().find(path.substr(0, slash));
        return *root->findChild(path.substr(slash + 1));
    }
    // Asks for activity in the hierarchy, so a view under a hidden parent counts as not shown,
    // whatever its own flag says.
    bool shown(const char* path) { return object(path).activeInHierarchy(); }
    void press(const char* name) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(t.ctx().scene().find(name)->get<platform::Button>()->press()) << name;
        t.frames(1);
    }
    // Down and up get a frame each, so the same key can be sent twice in a row and count as two
    // presses.
    void key(const char* name) {
        t.ctx().input().feedKeyDown(name);
        t.frames(1);
        t.ctx().input().feedKeyUp(name);
        t.frames(1);
    }
    int foodCount() { return t.ctx().scene().findOf<FoodManager>()->getFoodCount(); }
    // The animal starves: a few days pass at once.
    void starve() {
        // 300000 s is about 3.5 days. Moving the clock runs no frames; the second that follows
        // gives the growth its chance to recompute over the jump.
        t.ctx().clock().advance(300000);
        t.seconds(1);
    }

    marlo::test::TestContext t;
};

TEST_F(GrowUIManagerTest, StatusTextsAndMeters) {
    // The percentages round up, so 40.2 reads 41% and 0.01 reads 1%, while an exact 0 stays 0%.
    // The name plate gives the size to one decimal: 123.456 becomes 123.5mm.
    struct Case {
        float size, fullness, cleaness;
        int days, point;
        const char* name;
        const char* nameText;
        const char* sizeText;
        const char* fullnessText;
        const char* cleanessText;
    } cases[] = {
        {123.456f, 40.2f, 99.01f, 12, 10, "Momo", "Momo (123.5mm)", "123.456mm", "41%", "100%"},
        {50, 100, 0, 1, 0, "Pip", "Pip (50.0mm)", "50mm", "100%", "0%"},
        // The name plate rounds; the size label gives the float's own short text.
        {50.00041f, 100, 0, 1, 0, "Pip", "Pip (50.0mm)", "50.00041mm", "100%", "0%"},
        {97.55f, 0.01f, 70, 10, 1234, "Momo", "Momo (97.6mm)", "97.55mm", "1%", "70%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nameText);
        // The aggregate takes name and days before the size, unlike the order of the fields in
        // Case.
        grow().param = {c.name, c.days, c.size, c.fullness, c.cleaness, false};
        t.ctx().scene().findOf<PointModel>()->param.point = c.point;
        // Called directly rather than by running frames, so the labels are read before growth can
        // alter the values just set.
        ui().onGrow({});
        nlohmann::json d = dump();
        EXPECT_EQ(d["labels"]["NameText"], c.nameText);
        EXPECT_EQ(d["labels"]["SizeText"], c.sizeText);
        EXPECT_EQ(d["labels"]["DaysText"], std::to_string(c.days) + " day(s)");
        EXPECT_EQ(d["labels"]["FullnessText"], c.fullnessText);
        EXPECT_EQ(d["labels"]["CleanessText"], c.cleanessText);
        EXPECT_EQ(d["labels"]["PointText"], std::to_string(c.point) + "pt");
        // The sliders run from 0 to 1 and keep the unrounded value: a fullness of 40.2 gives 0.402
        // although its label says 41%.
        EXPECT_FLOAT_EQ(d["sliders"]["fullness"].get<float>(), c.fullness / 100);
        EXPECT_FLOAT_EQ(d["sliders"]["cleaness"].get<float>(), c.cleaness / 100);
    }
}

TEST_F(GrowUIManagerTest, EveryPressSoundsButFoodDropsOnlyInFreePlay) {
    PlayState::changeState(STATE::WAIT);
    press(GrowUIManager::FOOD_BUTTON);
    EXPECT_EQ(foodCount(), 0);
    // This dump also empties the sound list, so the count further down starts after the press made
    // in WAIT.
    EXPECT_EQ(dump()["sounds"], nlohmann::json::array({GrowUIManager::PRESS_SE}));
    PlayState::changeState(STATE::NONE);
    press(GrowUIManager::FOOD_BUTTON);
    EXPECT_EQ(foodCount(), 1);
    // The configuration button comes first and puts the state in WAIT, so the two presses after it
    // make their sound and start nothing.
    for (const char* later :
         {GrowUIManager::CONFIG_BUTTON, GrowUIManager::PICTURE_BUTTON, GrowUIManager::AD_BUTTON})
        press(later);
    // One sound each for food, configuration, picture and ad.
    EXPECT_EQ(dump()["sounds"].size(), 4u);
    EXPECT_EQ(PlayState::state(), STATE::WAIT) << "the configuration menu is open";
}

TEST_F(GrowUIManagerTest, ViewModeLeavesOnlyTheCommonViewAndATapBringsTheViewsBack) {
    press(GrowUIManager::VIEW_BUTTON);
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    EXPECT_FALSE(shown("Canvas/StatusView"));
    EXPECT_FALSE(shown("Canvas/ButtonView"));
    EXPECT_TRUE(shown("Canvas/CommonView"));
    EXPECT_TRUE(shown("Canvas/ViewModePanel"));
    nlohmann::json d = dump();
    // The row is hidden, so none of its buttons is listed as active.
    EXPECT_EQ(d["buttons"], nlohmann::json::array());
    EXPECT_EQ(d["sounds"].size(), 1u);
    // The panel is itself a button, and pressing it is the way out of the view mode.
    press(GrowUIManager::VIEW_MODE_PANEL);
    EXPECT_EQ(PlayState::state(), STATE::NONE);
    EXPECT_TRUE(shown("Canvas/StatusView"));
    EXPECT_TRUE(shown("Canvas/ButtonView"));
    EXPECT_FALSE(shown("Canvas/ViewModePanel"));
    EXPECT_EQ(dump()["sounds"].size(), 1u);
}

// Leaving the view mode asks for an interstitial with chance 50: with the ads hidden, as the
// boot leaves them, none shows; with them on, about half of the requests show one.
TEST_F(GrowUIManagerTest, LeavingTheViewModeAsksForAnInterstitialHalfTheTime) {
    auto& ads = BrellAD::ADService::Instance();
    auto viewAndBack = [&] {
        // Puts the time since the last interstitial at the required gap, so that the gap cannot
        // turn a request down and the chance alone decides.
        ads.interstitial_time = BrellAD::ADService::INTERSTITIAL_GAP_SECONDS;
        press(GrowUIManager::VIEW_BUTTON);
        press(GrowUIManager::VIEW_MODE_PANEL);
        // A house interstitial stays on screen until it is closed.
        if (SceneObject* close = t.ctx().scene().find("AdCloseButton")) {
            close->get<platform::Button>()->press();
            // Lets the closed ad leave the screen before the next round presses the view button.
            t.seconds(1);
        }
    };
    // The first round relies on the ads being hidden, so this is checked before anything is
    // counted.
    ASSERT_TRUE(ads._hideAds);
    viewAndBack();
    EXPECT_EQ(ads.shown().interstitials, 0);
    ads._hideAds = false;
    t.seconds(1);  // the house network has its interstitial ready
    for (int i = 0; i < 40; ++i)
        viewAndBack();
    // 40 requests at chance 50 give 20 on average with a standard deviation of about 3.2. The
    // accepted range of 9 to 31 lies more than three deviations either way, so a random run hardly
    // ever falls outside it.
    EXPECT_GT(ads.shown().interstitials, 8);
    EXPECT_LT(ads.shown().interstitials, 32);
    EXPECT_EQ(PlayState::state(), STATE::NONE);
}

TEST_F(GrowUIManagerTest, TheCleanButtonCleansInFreePlayOnly) {
    auto& water = *t.ctx().scene().findOf<WaterManager>();
    // The refused press comes first: once a cleaning runs, isCleaning() could no longer show that
    // WAIT blocked it.
    PlayState::changeState(STATE::WAIT);
    press(GrowUIManager::CLEAN_BUTTON);
    EXPECT_FALSE(water.isCleaning());
    PlayState::changeState(STATE::NONE);
    press(GrowUIManager::CLEAN_BUTTON);
    EXPECT_TRUE(water.isCleaning());
    // Long enough for the cleaning to finish, after which the cleanness stands at its full 100.
    t.seconds(2.1);
    EXPECT_FLOAT_EQ(grow().param.cleaness, 100);
}

TEST_F(GrowUIManagerTest, LayoutModeHidesTheViewsAndTheAnimalAndTellsTheTutorials) {
    // Added before the press, since it hears only what is posted after its awake().
    auto& watcher = t.ctx().scene().create("Watcher").add<LayoutModeWatcher>();
    // Looked up while the animal is still active and kept by reference, because it is checked both
    // hidden and back again.
    SceneObject& animal = *t.ctx().scene().findWithTag("Player");
    press(GrowUIManager::LAYOUT_BUTTON);
    EXPECT_EQ(watcher.heard, 1);
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    EXPECT_EQ(PlayState::layout_state(), PlayState::LAYOUT_STATE::EDIT);
    EXPECT_FALSE(shown("Canvas/StatusView"));
    EXPECT_FALSE(shown("Canvas/ButtonView"));
    EXPECT_FALSE(animal.activeSelf());
    EXPECT_TRUE(object("Canvas/LayoutMenuView").activeSelf());
    EXPECT_FALSE(object("SortCanvas/Container").activeSelf());
    // Leaves the mode through the method itself, without the menu's save button.
    ui().switchLayoutMode(false);
    // Still 1: opening the mode notifies the tutorials and closing it does not.
    EXPECT_EQ(watcher.heard, 1);
    EXPECT_EQ(PlayState::state(), STATE::NONE);
    EXPECT_EQ(PlayState::layout_state(), PlayState::LAYOUT_STATE::NONE);
    EXPECT_TRUE(shown("Canvas/StatusView"));
    EXPECT_TRUE(shown("Canvas/ButtonView"));
    EXPECT_TRUE(animal.activeSelf());
    EXPECT_FALSE(object("Canvas/LayoutMenuView").activeSelf());
}

TEST_F(GrowUIManagerTest, ADeadAnimalIsMournedAndANewOneStarts) {
    // A name other than the new animal's "Momo" shows that the farewell names the dead one and
    // that the name is replaced afterwards.
    grow().setName("Pip");
    starve();
    ASSERT_TRUE(grow().param.is_dead);
    ASSERT_NE(dialogs().window(), nullptr);
    EXPECT_EQ(dialogs().window()->title(), "Pip has gone home\nto the sea...");
    EXPECT_EQ(dialogs().window()->buttonLabels(), std::vector<std::string>{"OK"});
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    // Passes whether the animal has been removed or is merely switched off.
    EXPECT_FALSE(t.ctx().scene().findPath("Animal") && t.ctx().scene().findPath("Animal")->activeSelf());
    // Several recomputations pass with the animal still dead; none of them may queue a second
    // dialog.
    t.seconds(2);
    EXPECT_EQ(dialogs().waitingCount(), 0u) << "one dialog, not one per recomputation";
    ASSERT_TRUE(dialogs().press("OK"));
    t.seconds(1);
    EXPECT_EQ(dialogs().window(), nullptr);
    EXPECT_EQ(PlayState::state(), STATE::NONE);
    EXPECT_EQ(grow().param.name, "Momo");
    EXPECT_FALSE(grow().param.is_dead);
    EXPECT_EQ(grow().param.days, 1);
    EXPECT_TRUE(t.ctx().scene().findWithTag("Player")->activeSelf());
    EXPECT_EQ(dump()["labels"]["NameText"], "Momo (50.0mm)");
}

TEST_F(GrowUIManagerTest, DeathInTheLayoutModeWaitsForFreePlayAndTheNextGrowth) {
    press(GrowUIManager::LAYOUT_BUTTON);
    starve();
    EXPECT_TRUE(grow().param.is_dead);
    EXPECT_EQ(dialogs().window(), nullptr);
    // The count matters as well as the window: a dialog queued during the mode would otherwise
    // appear on leaving it.
    EXPECT_EQ(dialogs().waitingCount(), 0u);
    ui().switchLayoutMode(false);
    EXPECT_EQ(dialogs().window(), nullptr) << "not before the next recomputation";
    // Long enough to contain the next recomputation, which finds free play and opens the dialog.
    t.seconds(0.6);
    ASSERT_NE(dialogs().window(), nullptr);
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
}

TEST_F(GrowUIManagerTest, KeysPressTheButtonsThroughTheSameDispatch) {
    key("f");
    EXPECT_EQ(foodCount(), 1);
    key("v");
    EXPECT_TRUE(shown("Canvas/ViewModePanel"));
    key("f");
    EXPECT_EQ(foodCount(), 1) << "the row is hidden in the view mode";
    key("v");
    EXPECT_FALSE(shown("Canvas/ViewModePanel"));
    EXPECT_EQ(PlayState::state(), STATE::NONE);
    // Set by hand so that the row stays visible, unlike in the view mode: here the key does reach
    // its button.
    PlayState::changeState(STATE::WAIT);
    key("f");
    EXPECT_EQ(foodCount(), 1) << "a press during WAIT only sounds";
    PlayState::changeState(STATE::NONE);
    key("l");
    EXPECT_EQ(PlayState::layout_state(), PlayState::LAYOUT_STATE::EDIT);
    // Six keys were sent but five sounded: the "f" in the view mode had no visible button to
    // press.
    EXPECT_EQ(dump()["sounds"].size(), 5u);
}

TEST_F(GrowUIManagerTest, AGainIsReportedAndThePointsLabelBeats) {
    SceneObject& label = object("Canvas/CommonView/PointText");
    t.seconds(1);
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 1) << "not for the balance shown at start";
    // Throws away what was reported before the gain, so that exactly one event is left to check.
    Brell::GoogleAnalyticsService::Instance().takeReported();
    t.ctx().scene().findOf<PointModel>()->increasePoint(2);
    auto reported = Brell::GoogleAnalyticsService::Instance().takeReported();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].event, "EVENT_CHANGE_POINT");
    // The reported value is the new balance, not the gain: 10 points at the start plus 2.
    EXPECT_EQ(reported[0].value, 12);
    EXPECT_EQ(reported[0].label, "label");
    // Catches the beat while the label is enlarged; a second later it must be back at scale 1.
    t.seconds(0.1);
    EXPECT_GT(label.transform().localScale().x, 1.05f);
    EXPECT_EQ(dump()["labels"]["PointText"], "12pt");
    t.seconds(1);
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 1);
}

TEST_F(GrowUIManagerTest, TheRowListsItsActiveButtons) {
    // The list is in row order. The inner parentheses keep the commas between the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(dump()["buttons"], (nlohmann::json{"FoodButton", "CleanButton", "LayoutButton", "ViewButton",
                                                 "ConfigButton", "PictureButton", "ADButton"}));
}

}  // namespace
