/*
 * Checks how the animal's fullness, cleanness, age and size follow from saved values and elapsed
 * time. GrowRun supplies a store, a movable clock and a counter of posted notifications; a test
 * seeds the store or lets boot fill it, moves the clock, then compares the model's param with what
 * was saved. Fullness loses 100 points in 345600 s and cleanness in 691200 s, both measured from
 * one shared saved moment. Seeds must be written before boot, which reads them, and boot itself
 * accounts for one counted notification.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/GameService.h"
#include "growth/GrowRun.h"
#include "platform/store/PreferenceStore.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "ui/StringManager.h"

namespace {

using marlo::test::GrowRun;
// In seconds. One day costs 25 points of fullness and 12.5 of cleanness.
constexpr double DAY = 86400;

TEST(GrowModelTest, FreshStoreStartsTheDefaultAnimalAndSavesIt) {
    for (const char* lang : {"en", "ja"}) {
        GrowRun run(lang);
        GrowModel& m = run.boot();
        std::string expectedName = StringManager::Instance().get("DEFAULT_NAME");
        // A lookup that merely returned the key would satisfy the name comparisons below, so that
        // case is ruled out first.
        EXPECT_NE(expectedName, "DEFAULT_NAME") << lang;
        EXPECT_EQ(m.DEFAULT_NAME, expectedName) << lang;
        EXPECT_EQ(m.param.name, expectedName) << lang;
        EXPECT_EQ(m.param.days, 1);
        EXPECT_FLOAT_EQ(m.param.size, 50);
        EXPECT_FLOAT_EQ(m.param.fullness, 70);
        EXPECT_FLOAT_EQ(m.param.cleaness, 70);
        EXPECT_FALSE(m.param.is_dead);
        EXPECT_EQ(run.counter->count, 1);

        EXPECT_EQ(SaveWrapper::getString(KeyDefine::NAME_KEY), expectedName);
        EXPECT_FLOAT_EQ(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY), 70);
        EXPECT_FLOAT_EQ(SaveWrapper::getFloat(KeyDefine::CLEANESS_KEY), 70);
        EXPECT_EQ(SaveWrapper::getDate(KeyDefine::LIFETIME_KEY), run.now());
        EXPECT_EQ(SaveWrapper::getDate(KeyDefine::FULLNESS_MODIFIED_KEY), run.now());

        // The first call has no earlier size to compare with and yields 0, but it stores 50 as the
        // base for the next difference.
        EXPECT_FLOAT_EQ(m.makeDiffSizeFromLastAndSave(), 0);
        EXPECT_FLOAT_EQ(SaveWrapper::getFloat(KeyDefine::SIZE_KEY), 50);
    }
}

TEST(GrowModelTest, TwoDaysAwayDecayBothValuesAndGrowTheAnimal) {
    GrowRun run;
    // The call stores size 50; without it the growth of 10 expected after the relaunch would have
    // no base.
    run.boot().makeDiffSizeFromLastAndSave();
    GrowModel& m = run.relaunchAfter(2 * DAY);
    // 70 - 2 * 25 = 20 and 70 - 2 * 12.5 = 45. Age counts the day in progress, so two full days
    // read as 3, and size grows by 5 a day at this age.
    EXPECT_NEAR(m.param.fullness, 20, 1e-4);
    EXPECT_NEAR(m.param.cleaness, 45, 1e-4);
    EXPECT_EQ(m.param.days, 3);
    EXPECT_FLOAT_EQ(m.param.size, 60);
    EXPECT_FALSE(m.param.is_dead);
    EXPECT_FLOAT_EQ(m.makeDiffSizeFromLastAndSave(), 10);
    EXPECT_FLOAT_EQ(SaveWrapper::getFloat(KeyDefine::SIZE_KEY), 60);
}

TEST(GrowModelTest, DiesWhenEitherValueRunsOut) {
    struct Case {
        float fullness, cleaness;
        double away;
        float expectFullness, expectCleaness;
        bool dead;
    };
    // 34560 s costs exactly 10 fullness and 5 cleanness, so a value that lands on 0 already means
    // death. 34000 s leaves about 0.16 fullness and the animal lives.
    for (Case c : {Case{10, 70, 34560, 0, 65, true},
                   {10, 70, 34000, 10 - 34000 * 100.0f / 345600, 65.08102f, false},
                   {100, 5, 34560, 90, 0, true},
                   {70, 70, 241920, 0, 35, true}}) {
        GrowRun run;
        SaveWrapper::setFloat(KeyDefine::FULLNESS_KEY, c.fullness);
        SaveWrapper::setFloat(KeyDefine::CLEANESS_KEY, c.cleaness);
        // Only the fullness moment is seeded, yet cleanness is expected to decay over the same
        // span, because this moment dates both values.
        SaveWrapper::setDate(KeyDefine::FULLNESS_MODIFIED_KEY, run.ago(c.away));
        GrowModel& m = run.boot();
        EXPECT_NEAR(m.param.fullness, c.expectFullness, 1e-4) << c.away;
        EXPECT_NEAR(m.param.cleaness, c.expectCleaness, 1e-4) << c.away;
        EXPECT_EQ(m.param.is_dead, c.dead) << c.away;
    }
}

TEST(GrowModelTest, AgeAndSizeFollowTheCurve) {
    struct Case {
        double lifeDays;
        int days;
        float size;
    };
    // Size runs through 50 at birth, 100 at 10 days, 200 at 100, 450 at 365 and 650 at 1000, and
    // stays at 660 from 10000 on. Values between are interpolated: at 400 days, 450 + 35 * 200 /
    // 635 = 461.0236. The day number is the completed days plus one, so 9.5 gives 10.
    for (Case c : {Case{0, 1, 50},
                   {0.999, 1, 54.995f},
                   {9.5, 10, 97.5f},
                   {10, 11, 100},
                   {100, 101, 200},
                   {365, 366, 450},
                   {400, 401, 461.0236f},
                   {1000, 1001, 650},
                   {10000, 10001, 660},
                   {30000, 30001, 660}}) {
        GrowRun run;
        SaveWrapper::setDate(KeyDefine::LIFETIME_KEY, run.ago(c.lifeDays * DAY));
        GrowModel& m = run.boot();
        EXPECT_EQ(m.param.days, c.days) << c.lifeDays;
        EXPECT_NEAR(m.param.size, c.size, 1e-3) << c.lifeDays;
        EXPECT_EQ(m.getLifeDays(), c.days) << c.lifeDays;
        EXPECT_FLOAT_EQ(m.getScale(), m.param.size * 0.003f) << c.lifeDays;
    }
}

TEST(GrowModelTest, ClockSetBackRaisesValuesUpToFullAndPaysItBackWhenCorrected) {
    GrowRun run;
    run.boot();
    // A negative span adds instead of taking away: 70 + 37.5 is capped at 100, and 70 + 18.75
    // gives 88.75. The age of -1.5 days is cut to -1 before the one is added, hence 0, and size
    // does not drop below 50.
    GrowModel& back = run.relaunchAfter(-1.5 * DAY);
    EXPECT_FLOAT_EQ(back.param.fullness, 100);
    EXPECT_FLOAT_EQ(back.param.cleaness, 88.75f);
    EXPECT_EQ(back.param.days, 0);
    EXPECT_FLOAT_EQ(back.param.size, 50);
    EXPECT_FALSE(back.param.is_dead);

    // Only the part above 100 is lost: fullness ends below where it started, cleanness where it was.
    GrowModel& again = run.relaunchAfter(1.5 * DAY);
    EXPECT_NEAR(again.param.fullness, 62.5f, 1e-4);
    EXPECT_NEAR(again.param.cleaness, 70, 1e-4);
    EXPECT_EQ(again.param.days, 1);
    EXPECT_FLOAT_EQ(again.param.size, 50);
}

TEST(GrowModelTest, TimeZoneChangesDoNotCountAsTimePassing) {
    struct Case {
        int offsetMinutes;
        double away;
    };
    // With -60 and 3600 the local time reads the same although an hour has passed; with 60 and
    // 3600 it seems that two have. The expected loss depends on the real seconds alone.
    for (Case c : {Case{540, 0}, {-300, 0}, {-60, 3600}, {60, 3600}}) {
        GrowRun run;
        run.boot();
        run.t.ctx().clock().advance(c.away);
        run.t.relaunch();
        // Set between relaunch and boot, so the moment saved under the old offset is read back
        // under the new one.
        run.t.ctx().clock().setFixedOffset(c.offsetMinutes);
        GrowModel& m = run.boot();
        EXPECT_NEAR(m.param.fullness, 70 - c.away * 100 / 345600, 1e-4) << c.offsetMinutes;
        EXPECT_NEAR(m.param.cleaness, 70 - c.away * 100 / 691200, 1e-4) << c.offsetMinutes;
        EXPECT_EQ(m.param.days, 1) << c.offsetMinutes;
    }
}

TEST(GrowModelTest, ASavedMomentThatIsNotADateStartsAtNow) {
    GrowRun run;
    SaveWrapper::setString(KeyDefine::LIFETIME_KEY, "yesterday");
    GrowModel& m = run.boot();
    EXPECT_EQ(m.param.days, 1);
    EXPECT_EQ(SaveWrapper::getDate(KeyDefine::LIFETIME_KEY), run.now());
    // The unreadable text is kept under a second key rather than lost when the new date takes its
    // place.
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::LIFETIME_KEY + SaveWrapper::CORRUPT_SUFFIX), "yesterday");
}

TEST(GrowModelTest, InitKeepsANearlyFullBellyAndRestartsLife) {
    struct Case {
        float fullness, expected;
    };
    // init keeps fullness at 99 and above and replaces 98.5 and lower with 70, so a restart cannot
    // take away a full belly.
    for (Case c : {Case{100, 100}, {99, 99}, {98.5f, 70}, {0, 70}}) {
        GrowRun run;
        run.boot();
        GrowModel& m = run.relaunchAfter(3 * DAY);
        // Three days cost 75 fullness, more than the 70 it had, so init has a dead animal to
        // revive.
        ASSERT_TRUE(m.param.is_dead);
        // Brings fullness to the row's value by adding the difference. Cleanness is then pushed to
        // 0, so that the 70 expected later can only come from init.
        m.attachFullness(c.fullness - m.param.fullness);
        m.attachClaeness(-100);
        m.setName("Pip");
        m.init();
        EXPECT_FLOAT_EQ(m.param.fullness, c.expected) << c.fullness;
        EXPECT_FLOAT_EQ(m.param.cleaness, 70) << c.fullness;
        EXPECT_EQ(m.param.days, 1);
        EXPECT_FLOAT_EQ(m.param.size, 50);
        EXPECT_FALSE(m.param.is_dead);
        EXPECT_EQ(m.param.name, m.DEFAULT_NAME);
        EXPECT_EQ(SaveWrapper::getDate(KeyDefine::FIRST_GROW_DATE), run.now());
        EXPECT_EQ(SaveWrapper::getDate(KeyDefine::LIFETIME_KEY), run.now());
    }
}

TEST(GrowModelTest, AttachClampsSavesAndNotifies) {
    struct Case {
        float attach, expected;
    };
    for (Case c : {Case{10, 80}, {30, 100}, {-100, 0}, {0, 70}}) {
        GrowRun run;
        GrowModel& m = run.boot();
        m.attachFullness(c.attach);
        m.attachClaeness(c.attach);
        EXPECT_FLOAT_EQ(m.param.fullness, c.expected) << c.attach;
        EXPECT_FLOAT_EQ(m.param.cleaness, c.expected) << c.attach;
        EXPECT_FLOAT_EQ(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY), c.expected) << c.attach;
        EXPECT_FLOAT_EQ(SaveWrapper::getFloat(KeyDefine::CLEANESS_KEY), c.expected) << c.attach;
        // One notification from boot and one from each attach, even when the amount is 0.
        EXPECT_EQ(run.counter->count, 3) << c.attach;
    }
    GrowRun run;
    run.boot().attachFullness(30);
    // A relaunch with no time passed shows that the capped 100 was stored, not the uncapped sum.
    EXPECT_FLOAT_EQ(run.relaunchAfter(0).param.fullness, 100);
}

TEST(GrowModelTest, AttachRenewsTheSharedMomentOfBothValues) {
    GrowRun run;
    run.boot();
    GrowModel& m = run.relaunchAfter(DAY);
    // Only the clock moves and no frame runs, so the model still holds 45 and 57.5, and the 10 is
    // added to 45 without a second day of decay.
    run.t.ctx().clock().advance(DAY);
    m.attachFullness(10);
    EXPECT_EQ(SaveWrapper::getDate(KeyDefine::CLEANESS_MODIFIED_KEY), run.now());
    // Cleanness was last saved a day ago; the renewed moment forgives that day.
    GrowModel& later = run.relaunchAfter(0);
    EXPECT_NEAR(later.param.fullness, 55, 1e-4);
    EXPECT_NEAR(later.param.cleaness, 57.5f, 1e-4);
}

TEST(GrowModelTest, NameSurvivesARelaunch) {
    GrowRun run;
    run.boot().setName("Pip");
    EXPECT_EQ(run.counter->count, 2);
    EXPECT_EQ(run.relaunchAfter(10).param.name, "Pip");
}

TEST(GrowModelTest, NothingIsPostedWhileAModalIsOpen) {
    GrowRun run;
    GrowModel& m = run.boot();
    // This state silences the model's notifications. Changes are still applied and saved, as the
    // checks below show.
    GameService::changeState(GameService::STATE::WAIT);
    m.setName("Pip");
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::NAME_KEY), "Pip");
    m.attachFullness(5);
    m.attachClaeness(5);
    m.init();
    // Recomputations still run and save; they only stay silent.
    run.t.seconds(2, 0.25f);
    EXPECT_EQ(run.counter->count, 1);
    EXPECT_EQ(SaveWrapper::getDate(KeyDefine::FULLNESS_MODIFIED_KEY), run.now());

    GameService::changeState(GameService::STATE::NONE);
    // Play is free again, and the count rises by this one change: what was held back earlier is
    // not posted afterwards.
    m.setName("Bob");
    EXPECT_EQ(run.counter->count, 2);
}

TEST(GrowModelTest, RecomputesOnlyAfterHalfASecondAndStartsCountingAfresh) {
    struct Case {
        float dt;
        int frames, recomputations;
    };
    // With 0.3 s frames a carried-over remainder would recompute 6 times in 10 frames.
    for (Case c : {Case{0.125f, 3, 0}, {0.125f, 4, 1}, {0.125f, 16, 4}, {0.3f, 10, 5}, {0.6f, 3, 3}}) {
        GrowRun run;
        run.boot();
        run.t.frames(c.frames, c.dt);
        EXPECT_EQ(run.counter->count - 1, c.recomputations) << c.dt << " x " << c.frames;
    }
}

TEST(GrowModelTest, EachRecomputationSavesBothValuesWithTheCurrentMoment) {
    GrowRun run;
    run.boot();
    run.t.frames(4, 0.125f);
    EXPECT_EQ(SaveWrapper::getDate(KeyDefine::FULLNESS_MODIFIED_KEY), run.now());
    run.t.ctx().clock().advance(DAY);
    // Half a second before the jump and half a second after it make up the extra second in the
    // expected loss. The recomputation falls on the last frame, so the saved moment equals now.
    run.t.frames(4, 0.125f);
    EXPECT_EQ(SaveWrapper::getDate(KeyDefine::FULLNESS_MODIFIED_KEY), run.now());
    EXPECT_NEAR(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY), 70 - (DAY + 1) * 100 / 345600, 1e-4);
    EXPECT_NEAR(SaveWrapper::getFloat(KeyDefine::CLEANESS_KEY), 70 - (DAY + 1) * 100 / 691200, 1e-4);
}

// Fullness, cleanness and their shared moment are one group: each save of it is one commit, so a
// kill can never land between its values.
TEST(GrowModelTest, EachSaveOfTheGroupIsOneCommit) {
    GrowRun run;
    GrowModel& m = run.boot();
    platform::PreferenceStore& prefs = run.t.ctx().prefs();
    // Each row is an action that saves the group exactly once. A single frame of UPDATE_TIME is
    // long enough for one recomputation, and cleaning goes past 100 to show that a capped change
    // commits just the same.
    struct Case {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"recomputation", [&] { run.t.frames(1, m.UPDATE_TIME); }},
        {"feeding", [&] { m.attachFullness(5); }},
        {"cleaning", [&] { m.attachClaeness(100); }},
        {"new animal", [&] { m.init(); }},
    };
    for (const auto& c : cases) {
        int before = prefs.commits();
        c.act();
        EXPECT_EQ(prefs.commits() - before, 1) << c.what;
    }
}

TEST(GrowModelTest, UnreadableSavedValuesStartFromTheDefaultInsteadOfKillingTheAnimal) {
    GrowRun run;
    run.boot();
    // Written straight to the store with types that do not fit: a text and an integer where a
    // float is read. The integer 3 is not taken as 3.0 either; both values fall back to 70 and the
    // originals are kept, type included, under the .corrupt keys.
    run.t.ctx().prefs().setString(KeyDefine::FULLNESS_KEY, "full");
    run.t.ctx().prefs().setInt(KeyDefine::CLEANESS_KEY, 3);
    GrowModel& m = run.relaunchAfter(0);
    EXPECT_FLOAT_EQ(m.param.fullness, 70);
    EXPECT_FLOAT_EQ(m.param.cleaness, 70);
    EXPECT_FALSE(m.param.is_dead);
    EXPECT_EQ(SaveWrapper::getString(KeyDefine::FULLNESS_KEY + ".corrupt"), "full");
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::CLEANESS_KEY + ".corrupt"), 3);
}

}  // namespace
