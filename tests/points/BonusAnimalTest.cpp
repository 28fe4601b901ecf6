#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/PlayState.h"
#include "platform/core/Context.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "points/SurpriseRun.h"
#include "services/ad/ADService.h"

namespace {

using marlo::test::SurpriseRun;
using RANK = BonusAnimalManager::RANK;

// Outside free play, in the layout mode or before the first bought decoration, the waits go on
// but nothing comes: no visitor and no chest.
TEST(BonusAnimalTest, NothingComesUnlessTheGateIsOpen) {
    using S = PlayState::STATE;
    using L = PlayState::LAYOUT_STATE;
    struct Case {
        const char* name;
        bool firstGoods;
        S state;
        L layout;
        bool comes;
    } cases[] = {
        {"free play with a decoration", true, S::NONE, L::NONE, true},
        {"before the first decoration", false, S::NONE, L::NONE, false},
        {"a dialog open", true, S::WAIT, L::NONE, false},
        {"the layout mode", true, S::NONE, L::EDIT, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurpriseRun run(c.firstGoods);
        PlayState::changeState(c.state);
        PlayState::changeLayoutState(c.layout);
        std::set<float> waits;
        size_t visitorsSeen = 0, chestsSeen = 0;
        for (int second = 0; second < 220; ++second) {
            run.t.seconds(1);
            waits.insert(run.visitorManager->delay);
            visitorsSeen += run.visitors().size();
            chestsSeen += run.chests().size();
        }
        EXPECT_GE(waits.size(), 3u) << "a new wait follows each one";
        EXPECT_EQ(visitorsSeen > 0, c.comes);
        EXPECT_EQ(chestsSeen > 0, c.comes);
    }
}

struct Crossing {
    platform::Ref<platform::SceneObject> object;
    RANK rank;
    platform::Vector3 start, last;
    std::string sprite;
    float wobbleHeat, wobbleSpeed;
    double lived = 0;
};

// Each visitor enters at the template's x, crosses to 8 units left of it and is destroyed
// there: a fish over 25 s anywhere in the water, the crab over 2.5 s near the floor.
TEST(BonusAnimalTest, VisitorsCrossEightUnitsLeftInTheirTime) {
    SurpriseRun run;
    std::vector<Crossing> crossings;
    for (int i = 0; i < 60; ++i) {
        BonusAnimal* v = run.launch();
        ASSERT_NE(v, nullptr);
        auto* wobble = v->object().get<platform::JellyWobble>();
        crossings.push_back({&v->object(),
                             v->rank,
                             v->transform().position(),
                             {},
                             v->object().get<platform::SpriteRenderer>()->sprite->resourcePath(),
                             wobble->amount,
                             wobble->speed});
    }
    const float dt = 1.0f / 60;
    for (double time = 0; time < 26; time += dt) {
        for (Crossing& c : crossings) {
            if (platform::SceneObject* obj = c.object.get()) {
                c.last = obj->transform().position();
                c.lived += dt;
            }
        }
        run.t.frames(1, dt);
    }
    std::set<std::string> fish;
    int rare = 0;
    for (const Crossing& c : crossings) {
        EXPECT_FALSE(c.object) << "destroyed at the end of its crossing";
        EXPECT_FLOAT_EQ(c.start.x, 4);
        EXPECT_NEAR(c.last.x, c.start.x - 8, 1e-3);
        if (c.rank == RANK::RARE) {
            ++rare;
            EXPECT_EQ(c.sprite, "Sprite/crab1");
            EXPECT_NEAR(c.lived, 2.5, 2 * dt);
            for (float y : {c.start.y, c.last.y}) {
                EXPECT_GE(y, -4);
                EXPECT_LE(y, -0.5f);
            }
        } else {
            fish.insert(c.sprite);
            EXPECT_NEAR(c.lived, 25, 2 * dt);
            EXPECT_GE(c.start.y, -2);
            EXPECT_LE(c.start.y, 4);
            EXPECT_GE(c.last.y, -3);
            EXPECT_LE(c.last.y, 4);
        }
    }
    EXPECT_GT(rare, 3);
    EXPECT_LT(rare, 25);
    EXPECT_EQ(fish, (std::set<std::string>{"Sprite/fish1", "Sprite/fish2", "Sprite/fish3", "Sprite/fish4",
                                           "Sprite/fish5"}));
}

// The crab's shake is set on the template itself, so every fish after the first crab shakes
// as hard as it did.
TEST(BonusAnimalTest, LaterVisitorsKeepTheLastValuesSetOnTheTemplate) {
    SurpriseRun run;
    bool crabSeen = false;
    int fishAfterCrab = 0;
    for (int i = 0; i < 40; ++i) {
        BonusAnimal* v = run.launch();
        ASSERT_NE(v, nullptr);
        crabSeen = crabSeen || v->rank == RANK::RARE;
        auto* wobble = v->object().get<platform::JellyWobble>();
        float expected = crabSeen ? 2.5f : 1.0f;
        EXPECT_FLOAT_EQ(wobble->amount, expected) << "visitor " << i;
        if (crabSeen && v->rank == RANK::NORMAL) ++fishAfterCrab;
    }
    EXPECT_GT(fishAfterCrab, 0);
}

// One counted single tap per visitor: 1 point for a fish, 3 for the crab, with its ticker line
// and analytics event, and the tag cleared. A double tap or a tap elsewhere counts nothing.
TEST(BonusAnimalTest, OneSingleTapPaysOnce) {
    struct Case {
        const char* name;
        RANK rank;
        std::vector<GestureType> taps;
        bool onVisitor;
        int paid;
        std::vector<std::string> ticker;
    } cases[] = {
        {"a fish tapped twice",
         RANK::NORMAL,
         {GestureType::SINGLE, GestureType::SINGLE},
         true,
         1,
         {"You said hi to a visitor! +1 pt"}},
        {"the crab", RANK::RARE, {GestureType::SINGLE}, true, 3, {"A rare visitor! +3 pt"}},
        {"a double tap", RANK::NORMAL, {GestureType::DOUBLE}, true, 0, {}},
        {"a tap on open water", RANK::NORMAL, {GestureType::SINGLE}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurpriseRun run;
        BonusAnimal* v = run.launch();
        ASSERT_NE(v, nullptr);
        v->rank = c.rank;
        int before = run.points->param.point;
        for (GestureType type : c.taps)
            run.tap(c.onVisitor ? &v->object() : nullptr, type);
        EXPECT_EQ(run.points->param.point - before, c.paid);
        EXPECT_EQ(v->is_tapped, c.paid > 0);
        EXPECT_EQ(run.tickerTexts(), c.ticker);
        std::vector<std::string> events;
        if (c.paid) events.push_back("bonus_animal_tap_count 1 label");
        EXPECT_EQ(run.tapEvents(), events);
        const std::string& label = v->object().findChild(BonusAnimal::LABEL)->get<platform::TextMesh>()->text;
        EXPECT_EQ(label.empty(), c.paid > 0);
    }
}

// 1.5 s after a paying tap the visitor asks for a fullscreen ad with a chance of one in two;
// with the ads hidden (as every boot hides them) nothing is shown.
TEST(BonusAnimalTest, APayingTapAsksForAFullscreenAdLater) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        SurpriseRun run;
        BrellAD::ADService& ads = BrellAD::ADService::Instance();
        ads._hideAds = hidden;
        ads.useFullscreen(BrellAD::ADService::TYPE::NET_E);
        const int tapped = 24;
        for (int i = 0; i < tapped; ++i) {
            BonusAnimal* v = run.launch();
            ASSERT_NE(v, nullptr);
            run.tap(&v->object());
        }
        run.t.seconds(1.45);
        EXPECT_EQ(ads.shown().fullscreens, 0);
        run.t.seconds(0.1);
        if (hidden) {
            EXPECT_EQ(ads.shown().fullscreens, 0);
        } else {
            EXPECT_GT(ads.shown().fullscreens, 0);
            EXPECT_LT(ads.shown().fullscreens, tapped);
        }
    }
}

}  // namespace
