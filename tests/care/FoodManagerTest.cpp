/*
 * Checks the life of a food piece from its drop to being eaten or lying too long on the floor.
 * Each test builds its own tank, drops pieces through the food manager and then reads growth,
 * points, save data and ticker. Some tests call removeFood directly to check the sums alone, while
 * others let sinking or contact remove the piece over real frames. Many runs leave the animal out,
 * so that nothing eats a piece before the test means it to happen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "animal/AnimalTankRun.h"
#include "care/Food.h"
#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "ui/StringManager.h"

namespace {

using marlo::test::AnimalTankRun;
using platform::SceneObject;
using platform::Vector3;

// The piece must carry a Food component, since the pointer is dereferenced unchecked.
Food& foodOf(SceneObject& piece) {
    return *piece.get<Food>();
}

TEST(FoodManagerTest, DropsAPieceAtTheTopOnTheAnimalsLayer) {
    AnimalTankRun run;
    run.animal->get<platform::SpriteRenderer>()->sortingOrder = 3;
    // Place, value and tint vary from piece to piece, so twenty drops sample the ranges where one
    // could pass by luck.
    for (int i = 0; i < 20; ++i) {
        SceneObject& piece = run.dropFood();
        Vector3 p = piece.transform().position();
        EXPECT_EQ(piece.name(), "food");
        EXPECT_GE(p.x, -2.5f);
        EXPECT_LE(p.x, 2.5f);
        EXPECT_FLOAT_EQ(p.y, 5);
        EXPECT_EQ(piece.get<platform::SpriteRenderer>()->sortingOrder, 3);
        const Food& food = foodOf(piece);
        EXPECT_GE(food.param.value, 10);
        EXPECT_LE(food.param.value, 15);
        EXPECT_FLOAT_EQ(food.param.speed, 0.3f);
        platform::Color tint = piece.get<platform::SpriteRenderer>()->color;
        EXPECT_NE(std::find(Food::COLORS.begin(), Food::COLORS.end(), tint), Food::COLORS.end());
        // Each piece is removed before the next drop, so the manager must hold none when the loop
        // ends.
        run.food->removeFood(piece, FoodManager::REMOVE_TYPE::FALL);
    }
    EXPECT_FALSE(run.food->isFoodExist());
}

TEST(FoodManagerTest, TintsAreTheNinePastels) {
    EXPECT_EQ(Food::COLORS[0], platform::Color(239 / 255.0f, 154 / 255.0f, 154 / 255.0f, 1));
    EXPECT_EQ(Food::COLORS[8], platform::Color(188 / 255.0f, 170 / 255.0f, 164 / 255.0f, 1));
}

TEST(FoodManagerTest, AnUneatenPieceSinksToTheFloorAndGivesNothing) {
    AnimalTankRun run(false);
    float fullness = run.grow->param.fullness;
    SceneObject& piece = run.dropFood();
    // At 0.3 units a second the piece sinks 3 units in ten seconds, from 5 down to the floor at 2,
    // and stays there.
    run.t.seconds(10);
    EXPECT_NEAR(piece.transform().position().y, 2, 0.01);
    EXPECT_EQ(run.food->getFoodCount(), 1);
    // This makes 29.9 seconds since the drop, with the piece still present. The next 0.2 seconds
    // cross the 30 second mark, when it is removed.
    run.t.seconds(19.9);
    EXPECT_EQ(run.food->getFoodCount(), 1);
    run.t.seconds(0.2);
    EXPECT_EQ(run.food->getFoodCount(), 0);
    // Only the real-time decay of the 30 seconds.
    EXPECT_NEAR(run.grow->param.fullness, fullness, 0.01);
}

TEST(FoodManagerTest, EatingFillsUpAndTheFirstTimeOverNinetyNineGivesAPoint) {
    struct Case {
        float fullness, value, expectFullness;
        int expectGain;
    };
    // 95 + 12 is capped at 100 and passes 99 on the way, so it pays a point. 98 + 1 lands exactly
    // on 99 and pays too. Starting at 99 or 100 pays nothing, as the mark was already reached, and
    // 70 + 12 stops at 82, below it.
    for (const Case& c : {Case{95, 12, 100, 1}, Case{99, 12, 100, 0}, Case{70, 12, 82, 0}, Case{98, 1, 99, 1},
                          Case{100, 10, 100, 0}}) {
        SCOPED_TRACE(c.fullness);
        AnimalTankRun run(false);
        run.setFullness(c.fullness);
        int before = run.points->param.point;
        SceneObject& piece = run.dropFood();
        // Set after the drop, because the piece draws its own value when it starts and would
        // overwrite an earlier one.
        foodOf(piece).param.value = c.value;
        run.food->removeFood(piece, FoodManager::REMOVE_TYPE::EAT);
        EXPECT_FLOAT_EQ(run.grow->param.fullness, c.expectFullness);
        // The new fullness must already be in the save data when removeFood returns, as no frame
        // has run since.
        EXPECT_FLOAT_EQ(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY), c.expectFullness);
        EXPECT_EQ(run.points->param.point, before + c.expectGain);
        // Comes after the fullness checks because it runs a second of game time.
        std::vector<std::string> lines = run.tickerTexts();
        if (c.expectGain) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "All full! +1 pt");
        } else {
            EXPECT_TRUE(lines.empty());
        }
        EXPECT_FALSE(run.food->isFoodExist());
    }
}

TEST(FoodManagerTest, APieceCountsOnceEvenWhenRemovedTwice) {
    AnimalTankRun run(false);
    run.setFullness(50);
    SceneObject& piece = run.dropFood();
    foodOf(piece).param.value = 10;
    run.food->removeFood(piece, FoodManager::REMOVE_TYPE::EAT);
    // No frame runs between the two calls, so the manager itself must recognise a piece it has
    // already removed. Counting it twice would give 70.
    run.food->removeFood(piece, FoodManager::REMOVE_TYPE::EAT);
    EXPECT_FLOAT_EQ(run.grow->param.fullness, 60);
}

TEST(FoodManagerTest, NearestToTheMouthWithItsTieRules) {
    struct Case {
        const char* what;
        std::vector<Vector3> pieces;
        int expect;
    };
    // Around the mouth of the animal as it stands at the centre.
    AnimalTankRun probe;
    // The runs below are built the same way as this probe, so the mouth is at the same place in
    // each of them.
    const Vector3 m = probe.food->mouse->transform().position();
    // `expect` is an index into `pieces`. In the first case the distances are 2, 1 and about 2.12,
    // so index 1 wins. In the third, the depth of 5 is ignored and 0.9 beats 1. In the last, the
    // piece at distance 0 is passed over and 2 beats 3.
    const Case cases[] = {
        {"nearest wins", {m + Vector3{2, 0}, m + Vector3{0, -1}, m + Vector3{1.5f, 1.5f}}, 1},
        {"first of equals", {m + Vector3{1, 0}, m + Vector3{-1, 0}, m + Vector3{0, 1}}, 0},
        {"only x and y count", {m + Vector3{1, 0, 0}, m + Vector3{0.9f, 0, 5}}, 1},
        {"a piece at the mouth gives way to the next", {m, m + Vector3{3, 0}, m + Vector3{2, 0}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnimalTankRun run;
        std::vector<SceneObject*> pieces;
        for (const Vector3& p : c.pieces) {
            pieces.push_back(&run.dropFood());
            pieces.back()->transform().setPosition(p);
        }
        EXPECT_EQ(run.food->getNearFood(), pieces[c.expect]);
        // After the search, mousePosition holds the point the distances were measured from.
        EXPECT_EQ(run.food->mousePosition, m);
    }
}

TEST(FoodManagerTest, NoFoodNoChoice) {
    AnimalTankRun run;
    EXPECT_EQ(run.food->getNearFood(), nullptr);
}

TEST(FoodManagerTest, TouchingTheAnimalEatsItOtherBodiesDoNot) {
    AnimalTankRun run(false);
    run.setFullness(50);
    SceneObject& rock = run.ctx().scene().create("Rock");
    // The rock overlaps the piece as a trigger but has no "Player" tag, so two frames of contact
    // must leave the piece uneaten.
    rock.add<platform::BoxCollider2D>([](platform::BoxCollider2D& c) { c.isTrigger = true; });
    rock.transform().setPosition({0, 4.9f, 0});
    SceneObject& piece = run.dropFood();
    piece.transform().setPosition({0, 4.9f, 0});
    foodOf(piece).param.value = 10;
    run.t.frames(2);
    EXPECT_EQ(run.food->getFoodCount(), 1);

    SceneObject& animal = run.ctx().scene().create("Animal");
    animal.setTag("Player");
    animal.add<platform::BoxCollider2D>([](platform::BoxCollider2D& c) { c.isTrigger = true; });
    // The piece has sunk a little during the two frames, so its present position is used and not
    // the one it was given.
    animal.transform().setPosition(piece.transform().position());
    run.t.frames(2);
    EXPECT_EQ(run.food->getFoodCount(), 0);
    EXPECT_FLOAT_EQ(run.grow->param.fullness, 60);
}

TEST(FoodManagerTest, APieceDroppedOntoTheAnimalFeedsItsWholeValue) {
    AnimalTankRun run(false);
    run.setFullness(50);
    SceneObject& animal = run.ctx().scene().create("Animal");
    animal.setTag("Player");
    // A body as wide as the tank: whatever x the piece drops at, it lands on the animal.
    animal.add<platform::BoxCollider2D>([](platform::BoxCollider2D& c) {
        c.isTrigger = true;
        c.size = {12, 1};
    });
    // Level with the height pieces drop from, so a new piece touches the animal from its very
    // first frame.
    animal.transform().setPosition({0, 5, 0});
    run.t.frames(1);
    // Called directly instead of through dropFood, which would run an extra frame and return a
    // piece that may already be eaten.
    run.food->postFood();
    run.t.frames(1);
    EXPECT_EQ(run.food->getFoodCount(), 0);
    // Values run from 10 to 15, so 50 must rise to between 60 and 65. The piece has to draw its
    // value before the contact is handled, although both happen in the same frame.
    EXPECT_GE(run.grow->param.fullness, 60 - 1e-3f);
    EXPECT_LE(run.grow->param.fullness, 65 + 1e-3f);
}

}  // namespace
