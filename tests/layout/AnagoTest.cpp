/*
 * Checks the eel's picture names, its rise and fall in free play, the states that hold it still,
 * and the routine that steps it towards a target. Each test puts an eel with a renderer into the
 * fixture's own scene and runs the frames by hand. Two heights matter in the stepping tests: the
 * routine moves on from old_height until it meets param.height. Free play needs the saved tutorial
 * flag, so an eel made without it stays at frame 1 unless a test starts the routine itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PlayState.h"
#include "layout/Anago.h"
#include "platform/core/DumpFields.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "support/TestContext.h"

namespace {

using TYPE = Anago::TYPE;

class AnagoTest : public ::testing::Test {
protected:
    Anago& eel(TYPE kind = TYPE::YELLOW) {
        platform::SceneObject& obj = t.ctx().scene().create("eel");
        // The renderer has to be there because spriteOf() dereferences it unchecked.
        obj.add<platform::SpriteRenderer>();
        return obj.add<Anago>([kind](Anago& a) { a.AnimalType = kind; });
    }
    static std::string spriteOf(const Anago& a) {
        const platform::Sprite* s = a.object().get<platform::SpriteRenderer>()->sprite;
        return s ? s->resourcePath() : "";
    }
    void freePlay() { SaveWrapper::setBool(KeyDefine::TUTO_FIRST_GET_GOODS, true); }
    // A started eel of the kind, set to step from one frame to another.
    Anago& stepping(int from, int to, TYPE kind = TYPE::YELLOW) {
        Anago& a = eel(kind);
        // One frame runs first so that the eel's own start is over before its heights are
        // overwritten.
        t.frames(1);
        a.old_height = from;
        a.param.height = to;
        a.startRoutine(a._changeSpriteSlowly());
        return a;
    }

    marlo::test::TestContext t;
};

struct NameCase {
    TYPE kind;
    int num;
    const char* name;
};

class AnagoNameTest : public AnagoTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(AnagoNameTest, FramesAreNamedByKindWithTwoDigits) {
    Anago& a = eel(GetParam().kind);
    t.frames(1);
    EXPECT_EQ(a._getFileName(GetParam().num), GetParam().name);
}

// Below ten the number gets a leading zero: 9 gives "09", while 10 stays "10". Kind 2 is neither
// YELLOW (0) nor GOMA (1) and must give an empty name.
INSTANTIATE_TEST_SUITE_P(Frames, AnagoNameTest,
                         ::testing::Values(NameCase{TYPE::YELLOW, 1, "Sprite/anago/yellow_anago01"},
                                           NameCase{TYPE::YELLOW, 9, "Sprite/anago/yellow_anago09"},
                                           NameCase{TYPE::GOMA, 10, "Sprite/anago/goma_anago10"},
                                           NameCase{TYPE::GOMA, 12, "Sprite/anago/goma_anago12"},
                                           NameCase{static_cast<TYPE>(2), 5, ""}));

TEST_F(AnagoTest, StartsOnTheLowestFrameOfItsKind) {
    Anago& goma = eel(TYPE::GOMA);
    Anago& yellow = eel();
    t.frames(1);
    EXPECT_EQ(goma.param.type, TYPE::GOMA);
    EXPECT_EQ(spriteOf(goma), "Sprite/anago/goma_anago01");
    EXPECT_EQ(spriteOf(yellow), "Sprite/anago/yellow_anago01");
    EXPECT_EQ(yellow.shownFrame(), 1);
}

TEST_F(AnagoTest, InFreePlayItRisesAndSinksWithinItsTwelveFrames) {
    freePlay();
    Anago& a = eel(TYPE::GOMA);
    std::set<std::string> shown;
    std::set<int> waits;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        t.frames(1);
        shown.insert(spriteOf(a));
        if (a.is_timer_on) {
            EXPECT_GE(a.delay, 0.5f);
            EXPECT_LE(a.delay, 8.0f);
            // Kept as whole hundredths, waits of 0.5 to 8.0 seconds become 50 to 800, and more
            // than ten different values must turn up.
            waits.insert(static_cast<int>(a.delay * 100));
        }
        ASSERT_GE(a.shownFrame(), 1);
        ASSERT_LE(a.shownFrame(), 12);
        ASSERT_GE(a.param.height, 1);
        ASSERT_LE(a.param.height, 12);
    }
    // Clamped draws reach both ends; every frame shown was a real picture.
    EXPECT_TRUE(shown.count("Sprite/anago/goma_anago01"));
    EXPECT_TRUE(shown.count("Sprite/anago/goma_anago12"));
    EXPECT_FALSE(shown.count("Sprite/anago/goma_anago00"));
    EXPECT_FALSE(shown.count("Sprite/anago/goma_anago13"));
    EXPECT_FALSE(shown.count(""));
    EXPECT_GT(waits.size(), 10u);
}

struct HoldCase {
    const char* name;
    bool tutorialSeen;
    PlayState::STATE state;
    PlayState::LAYOUT_STATE layout;
};

class AnagoHoldTest : public AnagoTest, public ::testing::WithParamInterface<HoldCase> {};

// Each case leaves one condition of free play unmet: the first two set the tutorial flag but
// change a state, the third has both states at NONE and no flag. The timer must go on drawing
// waits all the same. If none lasts over 8 seconds, a minute holds at least seven, hence the bound
// of more than five.
TEST_P(AnagoHoldTest, HoldsStillWhileWaitsKeepEnding) {
    const HoldCase& c = GetParam();
    if (c.tutorialSeen) freePlay();
    PlayState::changeState(c.state);
    PlayState::changeLayoutState(c.layout);
    Anago& a = eel();
    std::set<float> delays;
    for (int second = 0; second < 60; ++second) {
        t.seconds(1);
        delays.insert(a.delay);
        EXPECT_EQ(a.shownFrame(), 1);
        EXPECT_EQ(a.param.height, 1);
    }
    EXPECT_GT(delays.size(), 5u);  // each wait draws its own length
}

INSTANTIATE_TEST_SUITE_P(
    NotFreePlay, AnagoHoldTest,
    ::testing::Values(HoldCase{"DialogOpen", true, PlayState::STATE::WAIT, PlayState::LAYOUT_STATE::NONE},
                      HoldCase{"LayoutMode", true, PlayState::STATE::NONE, PlayState::LAYOUT_STATE::EDIT},
                      HoldCase{"BeforeTheFirstGoods", false, PlayState::STATE::NONE,
                               PlayState::LAYOUT_STATE::NONE}),
    [](const auto& info) { return std::string(info.param.name); });

// From 1 the first step gives 2 at once, and 0.5 seconds add five more for 7. Another 0.6 seconds
// would lead to 13, but the routine stops at its target of 12.
TEST_F(AnagoTest, StepsOneFrameATenthOfASecond) {
    Anago& a = stepping(1, 12);
    EXPECT_EQ(a.shownFrame(), 2);  // the first step comes at once
    t.seconds(0.5);
    EXPECT_EQ(a.shownFrame(), 7);
    t.seconds(0.6);
    EXPECT_EQ(a.shownFrame(), 12);
    EXPECT_EQ(spriteOf(a), "Sprite/anago/yellow_anago12");
    t.seconds(1);
    EXPECT_EQ(a.shownFrame(), 12);
}

TEST_F(AnagoTest, ATargetEqualToTheFrameChangesNothing) {
    Anago& a = eel();
    t.frames(1);
    // The cleared sprite serves as a marker: had the routine set a picture, it would no longer be
    // null.
    a.object().get<platform::SpriteRenderer>()->sprite = nullptr;
    a.old_height = a.param.height = 5;
    a.startRoutine(a._changeSpriteSlowly());
    t.seconds(0.5);
    EXPECT_EQ(a.object().get<platform::SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(a.old_height, 5);
}

// Both routines advance the same old_height. One alone would be at 8 after 0.65 seconds (2 at
// once, then six steps); with the second one's steps added, 12 is reached in that time and neither
// goes past it.
TEST_F(AnagoTest, TwoRoutinesStepTheSameHeightUntilTheyMeetTheTarget) {
    Anago& a = stepping(1, 12);
    t.seconds(0.05);
    a.startRoutine(a._changeSpriteSlowly());
    t.seconds(0.6);
    EXPECT_EQ(a.shownFrame(), 12);  // twice as fast as one routine alone
}

TEST_F(AnagoTest, TheDumpListsEveryLiveEel) {
    Anago& goma = stepping(1, 3, TYPE::GOMA);
    eel();
    t.seconds(0.3);
    nlohmann::json dump = t.ctx().dumpFields().build();
    EXPECT_EQ(dump["eels"], (nlohmann::json{{{"type", 1}, {"frame", 3}}, {{"type", 0}, {"frame", 1}}}));
    // The destroyed eel has to be gone from the dump after one more frame.
    t.ctx().scene().destroy(goma.object());
    t.frames(1);
    EXPECT_EQ(t.ctx().dumpFields().build()["eels"].size(), 1u);
}

}  // namespace
