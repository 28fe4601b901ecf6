/*
 * Drives the shop through a running layout scene: tests press named buttons or call buy()
 * directly, then compare JSON dumps, the item store, the save keys and the log. Dumping the sounds
 * or analytics and taking the log also empty them, so a check sees only what came after the last
 * read. That makes the order of the dumps part of the tests: openCategory() clears what opening
 * the shop left behind, and the state after a tap is read once and kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout/LayoutRun.h"
#include "platform/core/Context.h"
#include "platform/ui/Text.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "services/AudioControlService.h"
#include "shop/ShopItemRow.h"
#include "ui/DialogManager.h"

namespace {

using marlo::test::LayoutRun;
// Item statuses: a placed decoration has ACTIVE, an item that is owned but not in use has NONE.
constexpr int NONE = 1, ACTIVE = 11;

bool logged(LayoutRun& run, const std::string& line) {
    // Taking the log empties it, so a second call cannot find a line logged before the first.
    auto log = run.t.ctx().log().take();
    return std::find(log.begin(), log.end(), line) != log.end();
}

// The layout mode with the shop open on one category.
void openCategory(LayoutRun& run, const std::string& deco_type) {
    run.enterLayoutMode();
    run.press("ShopButton");
    run.press("MenuRow_" + deco_type);
    run.dump("sounds");
    run.dump("analytics");
}

nlohmann::json row(LayoutRun& run, int master_id) {
    // A named copy, because the loop below walks over a part of it; a temporary would be gone
    // before the first turn.
    nlohmann::json shop = run.dump("shop");
    for (const nlohmann::json& r : shop["rows"])
        if (r["master_id"] == master_id) return r;
    ADD_FAILURE() << "no row for " << master_id;
    return nullptr;
}

TEST(ShopTest, TheProgressIsAPercentageToOneDecimalWithHalvesToEven) {
    // 1/16 is 6.25% and goes down to the even 6.2, while 3/16 is 18.75% and goes up to the even
    // 18.8. Both are exact in binary, so they are true halves. A whole percentage loses its
    // decimal, as in 100%.
    struct Case {
        int have, total;
        const char* text;
    } cases[] = {
        {10, 41, "24.4% (10/41)"}, {1, 45, "2.2% (1/45)"},  {45, 45, "100% (45/45)"}, {1, 3, "33.3% (1/3)"},
        {1, 16, "6.2% (1/16)"},    {3, 16, "18.8% (3/16)"}, {1, 8, "12.5% (1/8)"},    {2, 3, "66.7% (2/3)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopManager::progressText(c.have, c.total), c.text);
}

TEST(ShopTest, ACategoryRowFillsTheItemPanelWithItsItemsAlone) {
    LayoutRun run;
    run.start();
    run.enterLayoutMode();
    run.press("ShopButton");
    nlohmann::json menu = run.state();
    EXPECT_TRUE(menu["shop"]["menu_open"]);
    EXPECT_FALSE(menu["shop"]["item_open"]);
    EXPECT_EQ(menu["sounds"], nlohmann::json::array({"DROP_Designed_mono", "Menu3A"}));
    struct Case {
        const char* category;
        std::vector<int> items;
    } cases[] = {{"shell", {121, 122, 123, 124, 125}}, {"light", {201, 202, 203}}, {"eel", {151, 152}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        run.press(std::string("MenuRow_") + c.category);
        run.frames(1);
        nlohmann::json after = run.state();
        // From the second category on this also covers the tap on the back button, which must add
        // no further sound.
        EXPECT_EQ(after["sounds"], nlohmann::json::array({"DROP_Designed_mono"}));
        EXPECT_TRUE(after["shop"]["item_open"]);
        std::vector<int> shown;
        for (const nlohmann::json& r : after["shop"]["rows"])
            shown.push_back(r["master_id"]);
        EXPECT_EQ(shown, c.items);
        run.press("ItemCanvas/View/HeadContainer/BackButton");
    }
}

TEST(ShopTest, BothHeadersShowTheCollectionCountingFromOne) {
    LayoutRun run;
    run.start();
    openCategory(run, "plant");
    // 44 items in the catalogue, the first two owned.
    std::string expected = "Lots of lovely goodies!\nCollected : 6.7% (3/45)";
    EXPECT_EQ(run.ui().menuHeaderText->text, expected);
    EXPECT_EQ(run.ui().itemHeaderText->text, expected);
}

TEST(ShopTest, BuyingADecorationPlacesItInFrontAndClosesTheShop) {
    LayoutRun run;
    run.start({{401}, {112, true, 1, -3, 1}}, 100);
    openCategory(run, "rock");
    run.press("ItemRow_111/BuyButton");
    nlohmann::json after = run.state();

    EXPECT_EQ(after["point"], 95);
    nlohmann::json items = after["items"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]["master_id"], 111);
    EXPECT_EQ(items[2]["status"], ACTIVE);
    EXPECT_FLOAT_EQ(items[2]["x"].get<float>(), 0);
    EXPECT_FLOAT_EQ(items[2]["y"].get<float>(), 2);
    // 100 puts the new item in front until a save gives out the lasting order. With 112 the only
    // other decoration placed, save() turns it into 2, as checked at the end.
    EXPECT_EQ(items[2]["order"], 100);
    EXPECT_FALSE(after["shop"]["menu_open"]);
    EXPECT_FALSE(after["shop"]["item_open"]);
    EXPECT_EQ(after["layout"]["state"], 0);
    EXPECT_EQ(after["sounds"], nlohmann::json::array({"one23"}));
    // The main screen reports the new balance, the shop the purchase.
    EXPECT_EQ(after["analytics"],
              (nlohmann::json{{{"event", "EVENT_CHANGE_POINT"}, {"value", 95}, {"label", "label"}},
                              {{"event", "EVENT_ITEM_BUY"}, {"value", 1}, {"label", "rock_round"}}}));
    EXPECT_EQ(row(run, 111)["layout"], "Place: 1/1");
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::BUCKUP_LAYOUT_COUNT_ID_ + "111"), 1);
    EXPECT_EQ(run.heard("onGetGoods"), 1);
    EXPECT_TRUE(logged(run, "[INFO] buy success!!!"));

    run.layout().save();
    // Ids follow the order in which items were added: 401, 112, then the bought one as 3.
    EXPECT_EQ(run.store().getItemData(3)->sorting_order, 2) << "the highest consecutive order";
}

TEST(ShopTest, OnlyDecorationsAreAnnouncedAsGoods) {
    LayoutRun run;
    run.start({{401}}, 500);
    // buy() is given the price by its caller, so no row or button is involved. 500 - 120 - 20
    // leaves the 360 checked at the end.
    EXPECT_TRUE(run.shop().buy(402, 120));
    EXPECT_EQ(run.heard("onGetGoods"), 0);
    EXPECT_EQ(run.store().getItemListFromMaster(402).front().status, NONE);
    EXPECT_TRUE(run.shop().buy(101, 20));
    EXPECT_EQ(run.heard("onGetGoods"), 1);
    EXPECT_EQ(run.dump("point"), 360);
}

// The cases are one point short, the exact price and one to spare; at 20 the purchase goes through
// and leaves 0. A new run for each case keeps the points and items of one from reaching the next.
TEST(ShopTest, APurchaseNeedsThePriceAndNoMore) {
    struct Case {
        int points;
        bool bought;
    } cases[] = {{19, false}, {20, true}, {21, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        LayoutRun run;
        run.start({{401}}, c.points);
        EXPECT_EQ(run.shop().buy(101, 20), c.bought);
        EXPECT_EQ(run.dump("point"), c.bought ? c.points - 20 : c.points);
        EXPECT_EQ(run.store().getItemListFromMaster(101).size(), c.bought ? 1u : 0u);
    }
}

// The cave rock costs 80, so 200 points leave 120, enough for another. The refusal can therefore
// only come from the limit of one copy.
TEST(ShopTest, TheLastAllowedCopyDimsTheBuyButtonAndAFurtherBuyIsRefused) {
    LayoutRun run;
    run.start({{401}}, 200);
    openCategory(run, "rock");
    EXPECT_FLOAT_EQ(row(run, 114)["buy_alpha"].get<float>(), 1);
    run.press("ShopButton");
    run.press("MenuRow_rock");
    run.press("ItemRow_114/BuyButton");  // the cave rock: one at most
    // The purchase closed the shop, so it is opened again to see the redrawn row.
    run.press("ShopButton");
    run.press("MenuRow_rock");
    EXPECT_FLOAT_EQ(row(run, 114)["buy_alpha"].get<float>(), 0.3f);
    run.dump("sounds");
    run.t.ctx().log().take();
    run.press("ItemRow_114/BuyButton");  // a dimmed button still takes the tap
    nlohmann::json after = run.state();
    EXPECT_EQ(after["point"], 120);
    EXPECT_EQ(run.store().getCountItemFromMaster(114), 1);
    EXPECT_EQ(after["sounds"], nlohmann::json::array({"button34"}));
    // Taken once for both searches, since logged() would drop the second line along with the
    // first.
    auto log = run.t.ctx().log().take();
    EXPECT_NE(std::find(log.begin(), log.end(), "[INFO] max have item"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "[INFO] cant buy"), log.end());
    // Unlike a lack of points, reaching the limit brings up no dialog, shown or waiting.
    EXPECT_EQ(run.dump("dialogs_waiting"), 0);
    EXPECT_TRUE(run.dump("dialog").is_null());
}

TEST(ShopTest, TooFewPointsShowsTheDialogAndChangesNothing) {
    LayoutRun run;
    run.start({{401}}, 4);
    openCategory(run, "rock");
    nlohmann::json items = run.dump("items");
    run.press("ItemRow_111/BuyButton");
    run.frames(1);
    nlohmann::json after = run.state();
    EXPECT_EQ(after["point"], 4);
    EXPECT_EQ(after["items"], items);
    EXPECT_EQ(after["sounds"], nlohmann::json::array({"button34"}));
    nlohmann::json dialog = after["dialog"];
    EXPECT_EQ(dialog["title"], "Not enough points");
    EXPECT_EQ(dialog["message"], "Feed and clean and tap visitors to earn more points!");
    EXPECT_EQ(dialog["buttons"], nlohmann::json::array({"OK"}));
    EXPECT_TRUE(run.dump("shop")["item_open"]) << "the shop stays open";
    // A refused purchase must leave no key at all, not even one holding zero.
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::BUCKUP_LAYOUT_COUNT_ID_ + "111"));
    EXPECT_TRUE(logged(run, "[INFO] point nothing"));
}

TEST(ShopTest, ARowShowsItsCountsAndWhatItsButtonsWouldDo) {
    LayoutRun run;
    run.start({{401}, {501}, {108, true, 0, -3, 1}, {108, false}, {102, true, 1, -3, 2}});
    openCategory(run, "plant");
    // 108 has two copies with one placed, so a copy is free and its layout button is lit. 102 has
    // its one copy placed and 101 has none, so both are dimmed to 0.3. The star only tells whether
    // a copy is owned.
    struct Case {
        int master_id;
        const char* name;
        const char* have;
        const char* layout;
        float layoutAlpha, star;
    } cases[] = {
        {108, "Moss ball", "Owned: 2", "Place: 1/2", 1, 1},
        {102, "Tall kelp", "Owned: 1", "Place: 1/1", 0.3f, 1},
        {101, "Wakame", "Owned: 0", "Place: 0/0", 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json r = row(run, c.master_id);
        EXPECT_EQ(r["name"], c.name);
        EXPECT_EQ(r["have"], c.have);
        EXPECT_EQ(r["layout"], c.layout);
        EXPECT_FLOAT_EQ(r["layout_alpha"].get<float>(), c.layoutAlpha);
        EXPECT_FLOAT_EQ(r["star"].get<float>(), c.star);
    }
    EXPECT_EQ(row(run, 101)["buy"], "Get for 20 pt");
    // A small icon stays at 0.6 of the template's however often the row redraws.
    for (int i = 0; i < 3; ++i)
        run.layout().save();
    EXPECT_FLOAT_EQ(row(run, 108)["icon_scale"].get<float>(), 0.6f);
    EXPECT_FLOAT_EQ(row(run, 102)["icon_scale"].get<float>(), 1);

    // Drops the sounds so far, so that the empty list below is about this tap alone.
    run.dump("sounds");
    run.press("ItemRow_102/LayoutButton");
    EXPECT_EQ(run.dump("sounds"), nlohmann::json::array()) << "every copy placed: the tap does nothing";
    EXPECT_TRUE(run.dump("shop")["item_open"]);
}

TEST(ShopTest, TheRowOfThePlayingTrackPutsItAway) {
    LayoutRun run;
    run.start({{401}, {501}});
    openCategory(run, "bgm");
    nlohmann::json r = row(run, 501);
    EXPECT_EQ(r["layout"], "Put away: 1/1");
    // Its one copy is in use, yet the button stays lit, unlike a decoration's: here the tap puts
    // the track away.
    EXPECT_FLOAT_EQ(r["layout_alpha"].get<float>(), 1);
    run.press("ItemRow_501/LayoutButton");
    EXPECT_EQ(run.dump("sounds"), nlohmann::json::array({"button"}));
    EXPECT_EQ(run.store().getItemData(2)->status, NONE);
    // The status changes at once, but the music is given 3.5 seconds to end.
    run.t.seconds(3.5);
    EXPECT_EQ(AudioControlService::Instance().currentBgm(), std::nullopt);
}

TEST(ShopTest, JapaneseNamesAndNotesInJapanese) {
    LayoutRun run("ja");
    run.start({{401}});
    openCategory(run, "plant");
    nlohmann::json r = row(run, 102);
    EXPECT_EQ(r["name"], "ながーいこんぶ");
    EXPECT_EQ(r["buy"], "35ptで交換");
    EXPECT_EQ(r["have"], "もってる数: 0");
}

TEST(ShopTest, AMissingIconIsLoggedOnceAndTheRowStillWorks) {
    LayoutRun run;
    run.start({{401}});
    run.t.ctx().log().take();
    // The record is made by hand and goes straight to makeItemRow(), so the image name needs no
    // entry in the catalogue. Two rows from it ask for the same icon twice.
    JsonNode record(nlohmann::json::parse(R"({"master_id": 999, "type": 2, "image": "nowhere", "price": 5,
                                             "max_count": 1, "prefab_name": "ghost"})"));
    for (int i = 0; i < 2; ++i) {
        platform::SceneObject* obj = run.shop().makeItemRow(record);
        EXPECT_TRUE(obj->get<ShopItemRow>()->can_buy);
        EXPECT_FALSE(obj->findChild("Image")->activeSelf()) << "nothing drawn in its place";
    }
    auto log = run.t.ctx().log().take();
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& l) { return l.find("ShopIcon/nowhere") != std::string::npos; }),
        1);
}

}  // namespace
