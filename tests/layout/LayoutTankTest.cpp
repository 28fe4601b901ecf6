/*
 * These tests start a run with a list of owned items, act on it through the layout manager and
 * compare what results in the item store, in the scene objects and in JSON dumps. Ids follow the
 * list from 1, so an item's position there is how a test addresses it. Live objects and stored
 * records can differ: a sort or a drag touches the object, and save() carries it into the store,
 * while placing from the shop writes the store at once. A relaunch rebuilds the tank from the
 * store, which shows what was really kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/Anago.h"
#include "layout/LayoutObject.h"
#include "layout/LayoutRun.h"
#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindSway.h"
#include "services/AudioControlService.h"

namespace {

using marlo::test::LayoutRun;
using Owned = LayoutRun::Owned;
using STATUS = UserItemModel::STATUS;
// Stored status values compared as plain ints: 1 is owned but not in the tank, 11 is in the tank.
constexpr int NONE = 1, ACTIVE = 11;

// Four decorations standing in a row, ordered 1 to 4 from the back: ids 1 to 4.
const std::vector<Owned> FOUR_IN_A_ROW = {
    {111, true, -2, -3, 1}, {112, true, -0.7f, -3, 2}, {113, true, 0.7f, -3, 3}, {121, true, 2, -3, 4}};

// Reads the orders from the item store, in the sequence of the ids given. The record is
// dereferenced unchecked, so each id must be an owned item.
std::vector<int> storedOrders(LayoutRun& run, const std::vector<int>& ids) {
    std::vector<int> out;
    for (int id : ids)
        out.push_back(run.store().getItemData(id)->sorting_order);
    return out;
}

// Reads the orders from the live objects. Between a sort and the next save these differ from
// storedOrders, and comparing the two shows what has been written. Each id must have been built in
// the scene.
std::vector<int> drawnOrders(LayoutRun& run, const std::vector<int>& ids) {
    std::vector<int> out;
    for (int id : ids)
        out.push_back(run.decoration(id).get<LayoutObject>()->sortingOrder());
    return out;
}

int status(LayoutRun& run, int id) {
    return run.store().getItemData(id)->status;
}

TEST(LayoutTankTest, TheVeryFirstStartPlacesTheBackgroundAndTheMusic) {
    LayoutRun run;
    // With no list given, the run starts on an empty store, the one case in which the two default
    // items are added.
    run.start();
    nlohmann::json items = run.dump("items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["id"], 1);
    EXPECT_EQ(items[0]["master_id"], 401);
    EXPECT_EQ(items[0]["status"], ACTIVE);
    EXPECT_EQ(items[1]["id"], 2);
    EXPECT_EQ(items[1]["master_id"], 501);
    EXPECT_EQ(items[1]["status"], ACTIVE);
    // Both items are active, yet the tank dump holds one entry, since 501 shows up as the current
    // track and not as a scene object.
    nlohmann::json tank = run.dump("tank");
    ASSERT_EQ(tank.size(), 1u) << "the music plays instead of being built";
    EXPECT_EQ(tank[0]["master_id"], 401);
    EXPECT_EQ(AudioControlService::Instance().currentBgm(), "bgm_lagoon");

    // Adding the defaults again would make four items here.
    run.relaunch();
    EXPECT_EQ(run.dump("items").size(), 2u) << "only the very first start adds them";
}

TEST(LayoutTankTest, ADecorationTakesItsPictureHalfBoxPlaceOrderAndIdlePreset) {
    LayoutRun run;
    // The orders 2, 1, 3 differ from the ids 1, 2, 3, so the order checked below must come from
    // the record and not from the place in the list.
    run.start({{106, true, 1, -3, 2}, {151, true, -1, -4, 1}, {104, true, 0, -2, 3}});
    platform::SceneObject& anemone = run.decoration(1);
    auto* renderer = anemone.get<platform::SpriteRenderer>();
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name(), "anemone");
    EXPECT_EQ(anemone.get<platform::BoxCollider2D>()->size, renderer->sprite->size() * 0.5f);
    EXPECT_EQ(anemone.transform().position(), (platform::Vector3{1, -3, 0}));
    EXPECT_EQ(anemone.get<LayoutObject>()->sortingOrder(), 2);
    auto* jelly = anemone.get<platform::JellyWobble>();
    ASSERT_NE(jelly, nullptr);
    EXPECT_FLOAT_EQ(jelly->amount, 2);
    EXPECT_FLOAT_EQ(jelly->speed, 0.15f);

    platform::SceneObject& eel = run.decoration(2);
    ASSERT_NE(eel.get<Anago>(), nullptr);
    EXPECT_EQ(eel.get<Anago>()->param.type, Anago::TYPE::GOMA);
    EXPECT_FLOAT_EQ(eel.get<platform::WindSway>()->amount, 4);
    EXPECT_FLOAT_EQ(eel.get<platform::WindSway>()->speed, 0.5f);

    platform::SceneObject& coral = run.decoration(3);
    EXPECT_EQ(coral.get<platform::SpriteEffect>(), nullptr) << "its record has no idle animation";
}

// The shade depends on the place among the decorations and on how many there are, not on the order
// number alone. Order 2 is 0.7 among ten but 1 among four. In the last case order 2 is fully
// bright although the largest order is 100, so gaps in the numbering do not darken it.
TEST(LayoutTankTest, DecorationsAreShadedByDepth) {
    struct Case {
        std::vector<int> orders;
        std::vector<float> shades;
    } cases[] = {
        {{1, 2, 3, 4}, {0.7f, 1, 1, 1}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0.7f, 0.7f, 0.7f, 0.8f, 1, 1, 1, 1, 1, 1}},
        {{100, 1, 2}, {1, 0.7f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orders.size());
        // The background takes id 1 and the first tank entry, which is why decoration i is found
        // at tank[i + 1].
        std::vector<Owned> items{{401}};
        for (int order : c.orders)
            items.push_back({111, true, 0, -3, order});
        LayoutRun run;
        run.start(items);
        nlohmann::json tank = run.dump("tank");
        ASSERT_EQ(tank.size(), c.orders.size() + 1);
        EXPECT_FLOAT_EQ(tank[0]["shade"].get<float>(), 1) << "the background is not shaded";
        // The dump follows the ids and not the sorting orders: in the last case the entry with
        // order 100 still comes first.
        for (size_t i = 0; i < c.orders.size(); ++i)
            EXPECT_NEAR(tank[i + 1]["shade"].get<float>(), c.shades[i], 1e-6) << "order " << c.orders[i];
    }
}

// The live orders are 5, 100, 2 and 7. With id 4 put away, the rest sort as 2, 5, 100 and become
// 1, 2, 3, so ids 1, 2, 3 end up with 2, 3, 1.
TEST(LayoutTankTest, SavingRenumbersFromTheBackStoresPlacesAndPutsAwayTheDeleted) {
    LayoutRun run;
    run.start({{111, true, 0, -3, 5}, {112, true, 0, -3, 100}, {113, true, 0, -3, 2}, {121, true, 0, -3, 7}});
    run.decoration(1).transform().setPosition({1.5f, -2.5f, 0});
    // Switching the object off is how a decoration is marked as put away; its record changes when
    // save() finds it inactive.
    run.decoration(4).setActive(false);
    // Starting the run may already have announced changes, so the check below uses the difference.
    int heardBefore = run.heard("onChangeItem");
    run.layout().save();

    EXPECT_EQ(storedOrders(run, {1, 2, 3}), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(drawnOrders(run, {1, 2, 3}), (std::vector<int>{2, 3, 1}));
    auto moved = *run.store().getItemData(1);
    EXPECT_FLOAT_EQ(moved.position_x, 1.5f);
    EXPECT_FLOAT_EQ(moved.position_y, -2.5f);
    EXPECT_EQ(status(run, 4), NONE);
    // Two announcements for each of the three that stay and one for the item put away, seven in
    // all.
    EXPECT_EQ(run.heard("onChangeItem") - heardBefore, 3 * 2 + 1) << "each change still announced";
    // The inactive object keeps its old order 7, which therefore still exceeds the renumbered 1 to
    // 3.
    EXPECT_EQ(run.layout().getSortingOrderMax(), 7) << "the deleted one stays built until the next rebuild";

    run.relaunch();
    EXPECT_EQ(drawnOrders(run, {1, 2, 3}), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(run.t.ctx().scene().find("Decoration_4"), nullptr);
}

// A single step swaps with the neighbour, and a move to an end goes one past the present extreme:
// the front gets 4 + 1 = 5, the back 1 - 1 = 0. That leaves gaps, which the save closes. Moving id
// 2 to the very front gives 1, 5, 3, 4 and is stored as 1, 4, 2, 3. A decoration already at an end
// still gets 5 or 0, and the save brings it back to its old number.
TEST(LayoutTankTest, SortingMovesOneDecorationAndTheNextSaveRenumbers) {
    using enum SortMove;
    struct Case {
        int target;  // id, ordered 1 to 4 like its id
        SortMove move;
        const char* name;
        std::vector<int> sorted;
        std::vector<int> saved;
    } cases[] = {
        {2, FRONT, "front", {1, 3, 2, 4}, {1, 3, 2, 4}},
        {2, BACK, "back", {2, 1, 3, 4}, {2, 1, 3, 4}},
        {1, BACK, "back", {0, 2, 3, 4}, {1, 2, 3, 4}},
        {4, FRONT, "front", {1, 2, 3, 5}, {1, 2, 3, 4}},
        {4, MOST_FRONT, "most front", {1, 2, 3, 5}, {1, 2, 3, 4}},
        {2, MOST_FRONT, "most front", {1, 5, 3, 4}, {1, 4, 2, 3}},
        {3, MOST_BACK, "most back", {1, 2, 0, 4}, {2, 3, 1, 4}},
        {1, MOST_BACK, "most back", {0, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.target));
        // The moves are relative to the present orders, so each case needs a run of its own.
        LayoutRun run;
        run.start(FOUR_IN_A_ROW);
        run.layout().sort(run.decoration(c.target), c.move);
        EXPECT_EQ(drawnOrders(run, {1, 2, 3, 4}), c.sorted);
        EXPECT_EQ(storedOrders(run, {1, 2, 3, 4}), (std::vector<int>{1, 2, 3, 4})) << "nothing stored yet";
        run.layout().save();
        EXPECT_EQ(storedOrders(run, {1, 2, 3, 4}), c.saved);
    }
}

// The unplaced copy is id 4. It goes in at (0, 2) with order 100, in front of the existing 1 and
// 2, and both are stored without a save. The save then turns 1, 2, 100 into 1, 2, 3.
TEST(LayoutTankTest, ADecorationFromTheShopStandsInFrontUntilTheNextSave) {
    LayoutRun run;
    run.start({{401}, {111, true, -1, -3, 1}, {112, true, 1, -3, 2}, {113, false}});
    run.layout().layoutFromShop(113);
    auto placed = *run.store().getItemData(4);
    EXPECT_EQ(placed.status, ACTIVE);
    EXPECT_FLOAT_EQ(placed.position_x, 0);
    EXPECT_FLOAT_EQ(placed.position_y, 2);
    EXPECT_EQ(placed.sorting_order, 100);
    EXPECT_EQ(run.layout().getSortingOrderMax(), 100);
    EXPECT_EQ(run.decoration(4).transform().position(), (platform::Vector3{0, 2, 0}));
    run.layout().save();
    EXPECT_EQ(storedOrders(run, {2, 3, 4}), (std::vector<int>{1, 2, 3}));
}

TEST(LayoutTankTest, OneLightBackgroundAndTrackAtATimeBubblesAddUp) {
    LayoutRun run;
    // Ids 1 and 2 are backgrounds, 3 and 4 lights, 5 and 6 two copies of the same bubbles. The
    // first of each pair is placed, the second merely owned.
    run.start({{401}, {402, false}, {201}, {202, false}, {301}, {301, false}});
    run.layout().layoutFromShop(402);
    run.layout().layoutFromShop(202);
    // This places the free copy, id 6, and leaves id 5 where it is, unlike the two calls above,
    // which push out the item of the same kind.
    run.layout().layoutFromShop(301);
    EXPECT_EQ(status(run, 1), NONE);
    EXPECT_EQ(status(run, 2), ACTIVE);
    EXPECT_EQ(status(run, 3), NONE);
    EXPECT_EQ(status(run, 4), ACTIVE);
    EXPECT_EQ(status(run, 5), ACTIVE);
    EXPECT_EQ(status(run, 6), ACTIVE);
    std::vector<int> built;
    for (const auto& entry : run.dump("tank"))
        built.push_back(entry["master_id"]);
    EXPECT_EQ(built, (std::vector<int>{402, 202, 301, 301}));
    EXPECT_EQ(run.store().getItemListAll().size(), 6u) << "everything stays owned";
}

TEST(LayoutTankTest, WithNoCopyLeftToPlaceOneIsTakenOut) {
    LayoutRun run;
    run.start({{401}, {301}, {301}});
    // Both copies are already in the tank, so the same call takes one out instead, here the one
    // with the lower id.
    run.layout().layoutFromShop(301);
    EXPECT_EQ(status(run, 2), NONE);
    EXPECT_EQ(status(run, 3), ACTIVE);
    EXPECT_EQ(run.dump("tank").size(), 2u);

    // Empties the log, so that the error found below can come from the last call alone.
    run.t.ctx().log().take();
    nlohmann::json before = run.dump("items");
    run.layout().layoutFromShop(132);  // never bought
    EXPECT_EQ(run.dump("items"), before);
    auto log = run.t.ctx().log().take();
    EXPECT_NE(std::find(log.begin(), log.end(), "[ERR] Item Not Found"), log.end());
}

TEST(LayoutTankTest, AnotherTrackCrossFadesInAndTakingItOutFadesTheMusic) {
    LayoutRun run;
    run.start({{401}, {501}, {502, false}});
    EXPECT_EQ(AudioControlService::Instance().currentBgm(), "bgm_lagoon");
    run.layout().layoutFromShop(502);
    EXPECT_EQ(AudioControlService::Instance().currentBgm(), "bgm_moonlight");
    EXPECT_EQ(status(run, 2), NONE);
    // The single copy of 502 is already playing, so this second call takes it out.
    run.layout().layoutFromShop(502);
    EXPECT_EQ(status(run, 3), NONE);
    EXPECT_EQ(AudioControlService::Instance().currentBgm(), "bgm_moonlight") << "fading, not cut";
    // Long enough for the fade to end, after which there is no current track.
    run.t.seconds(3.5);
    EXPECT_EQ(AudioControlService::Instance().currentBgm(), std::nullopt);
}

TEST(LayoutTankTest, RemovingAllDecorationsLeavesLightBubblesBackgroundAndMusic) {
    LayoutRun run;
    run.start({{401}, {201}, {301}, {501}, {111, true, 0, -3, 1}, {112, true, 1, -3, 2}, {113, false}});
    // The focus points at a decoration about to be removed; it must be cleared or it would refer
    // to an object that is gone from the tank.
    run.layout().setFocusLayoutObject(&run.decoration(5));
    run.layout().removeDecorationItems();
    EXPECT_EQ(run.layout().getFocusLayoutObject(), nullptr);
    for (int id : {1, 2, 3, 4})
        EXPECT_EQ(status(run, id), ACTIVE) << id;
    for (int id : {5, 6, 7})
        EXPECT_EQ(status(run, id), NONE) << id;
    // Background, light and bubbles. The music is active too but has no entry in the tank.
    EXPECT_EQ(run.dump("tank").size(), 3u);
    EXPECT_EQ(AudioControlService::Instance().currentBgm(), "bgm_lagoon");
}

TEST(LayoutTankTest, ARelaunchRebuildsExactlyTheSameTank) {
    LayoutRun run;
    run.start({{403},
               {202},
               {302},
               {123, true, -2.3f, -4, 3},
               {135, true, 1.2f, -3.6f, 1},
               {152, true, 0.3f, -4.2f, 2}});
    // Ids 4, 5, 6 start with orders 3, 1, 2. The move gives id 5 order 4, and the save renumbers
    // them to 2, 3, 1. The dump to compare is taken after the save, because unsaved changes would
    // not come back in a relaunch.
    run.layout().sort(run.decoration(5), SortMove::MOST_FRONT);
    run.decoration(4).transform().setPosition({-1.25f, -3.5f, 0});
    run.layout().save();
    nlohmann::json tank = run.dump("tank");
    run.relaunch();
    EXPECT_EQ(run.dump("tank"), tank);
}

}  // namespace
