/*
 * Runs MasterService and JsonNode over small handwritten lists. The JSON files have to be written
 * before the service is added to the scene, because it reads them at that moment. The tests then
 * settle which record wins when several match, which records are refused with a log line, and
 * which faults stop the boot with a MasterError. JsonNode's rules for reading a field as a number
 * or as text are also tested alone, because the lookups and filters rest on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalog/MasterError.h"
#include "catalog/MasterService.h"
#include "fixtures/AssetRun.h"
#include "scene/GameScene.h"

namespace {

using TYPE = MasterService::TYPE;

// Id 7 appears twice to show which record wins. A search for type 1 and "x" must pass over the
// light and the capital X, yet find record 10, whose type is text.
const char* ITEMS = R"([
  {"master_id": 7, "type": 1, "deco_type": "x", "name": "first seven", "price": 10, "max_count": 2},
  {"master_id": 8, "type": 2, "deco_type": "x", "name": "a light in x", "price": 5, "max_count": 1},
  {"master_id": 7, "type": 1, "deco_type": "x", "name": "second seven", "price": 5, "max_count": 1},
  {"master_id": 9, "type": 1, "deco_type": "X", "name": "capital x", "is_small_icon": false, "price": 5,
   "max_count": 1},
  {"master_id": 10, "type": "1", "deco_type": "x", "name": "type as text", "is_small_icon": 0,
   "animation_type": 12, "price": 5, "max_count": 999}
])";
const char* MENU = R"([{"type": 1, "deco_type": "x", "name": "えっくす", "english_name": "X"}])";
// One password is repeated and one is written as text, and the ids mix text with numbers.
const char* SUPPLY = R"([
  {"password": 1234, "master_id": "spring", "point": 50},
  {"password": 1234, "master_id": 2, "point": 10},
  {"password": "5678", "master_id": 3, "point": 20}
])";

class MasterServiceTest : public ::testing::Test {
protected:
    // Only the item list varies between tests; the menu and supply lists are the same each time.
    void writeMasters(const std::string& items = ITEMS) {
        run.write("Jsons/item_master.json", items);
        run.write("Jsons/shop_menu_master.json", MENU);
        run.write("Jsons/supply_master.json", SUPPLY);
    }
    // Call this once per test: a further service would find the first one in place and remove
    // itself.
    MasterService& service() {
        writeMasters();
        return run.scene().create("MasterService").add<MasterService>();
    }
    marlo::test::AssetRun run;
};

TEST_F(MasterServiceTest, ItemLookupsTakeTheFirstMatchInFileOrder) {
    MasterService& m = service();
    EXPECT_EQ(m.getItemMaster(7)["name"].asString(), "first seven");
    // An unknown id gives an empty node, which also compares equal to nullptr, and throws nothing.
    EXPECT_TRUE(m.getItemMaster(404).isNone());
    EXPECT_TRUE(m.getItemMaster(404) == nullptr);
    // The repeated id 7 hides a record from the lookup only; the list still holds all five.
    EXPECT_EQ(m.getItemMasterList().count(), 5u);
    EXPECT_EQ(m.getMenuMasterList()[0]["english_name"].asString(), "X");
}

// The lookup goes through an index made at load: it must read ids as every other field is read.
TEST_F(MasterServiceTest, ItemIdsAreReadAsTheRecordsAreWhetherTextOrNumber) {
    writeMasters(R"([
      {"master_id": "11", "name": "id as text", "price": 1, "max_count": 1},
      {"master_id": 12.0, "name": "id with a point", "price": 1, "max_count": 1},
      {"master_id": 11, "name": "later eleven", "price": 1, "max_count": 1},
      {"master_id": "13x", "name": "no id", "price": 1, "max_count": 1},
      {"name": "none either", "price": 1, "max_count": 1}
    ])");
    MasterService& m = run.scene().create("MasterService").add<MasterService>();
    // The text "11" and the number 11 are the same id, so the earlier record wins.
    EXPECT_EQ(m.getItemMaster(11)["name"].asString(), "id as text");
    EXPECT_EQ(m.getItemMaster(12)["name"].asString(), "id with a point");
    EXPECT_TRUE(m.getItemMaster(13).isNone());
    // "13x" is not a number as a whole and reads as 0, as does a missing id. Both records
    // therefore share id 0, and the first is returned.
    EXPECT_EQ(m.getItemMaster(0)["name"].asString(), "no id");
}

TEST_F(MasterServiceTest, ListsByTypeMatchTheTypeAndTheExactCategory) {
    MasterService& m = service();
    std::vector<JsonNode> found = m.getItemMasterListFromType(TYPE::DECORATION, "x");
    // Both records with id 7 match, and so does record 10, whose type "1" reads as 1. Record 9 is
    // left out because "X" differs from "x" in case.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]["name"].asString(), "first seven");
    EXPECT_EQ(found[1]["name"].asString(), "second seven");
    EXPECT_EQ(found[2]["name"].asString(), "type as text");
    EXPECT_EQ(m.getItemMasterListFromType(TYPE::LIGHT, "x").size(), 1u);
    EXPECT_TRUE(m.getItemMasterListFromType(TYPE::BGM, "x").empty());
}

TEST_F(MasterServiceTest, TheSmallIconIsThePresenceOfItsFieldAndAnAbsentAnimationIsNone) {
    MasterService& m = service();
    EXPECT_FALSE(m.getItemMaster(7).has("is_small_icon"));
    EXPECT_TRUE(m.getItemMaster(9).has("is_small_icon"));   // false
    EXPECT_TRUE(m.getItemMaster(10).has("is_small_icon"));  // 0
    // asInt gives 0 for an absent field, so only isNone can tell it from a stored 0.
    EXPECT_TRUE(m.getItemMaster(7)["animation_type"].isNone());
    EXPECT_EQ(m.getItemMaster(7)["animation_type"].asInt(), 0);
    EXPECT_EQ(m.getItemMaster(10)["animation_type"].asInt(), 12);
}

TEST_F(MasterServiceTest, SupplyCodesByPasswordFirstMatchAndTheirIdAsText) {
    MasterService& m = service();
    EXPECT_EQ(m.getSupplyMaster(1234)["master_id"].asString(), "spring");
    // The number 5678 finds the password written as text, and the numeric id 3 comes back as the
    // text "3".
    EXPECT_EQ(m.getSupplyMaster(5678)["master_id"].asString(), "3");
    EXPECT_EQ(m.getSupplyMaster(5678)["point"].asInt(), 20);
    EXPECT_TRUE(m.getSupplyMaster(1).isNone());
}

TEST_F(MasterServiceTest, ASecondInstanceRemovesItselfAndTheFirstOutlivesTheScene) {
    MasterService& first = service();
    // The reference that add returns is not kept, since the component it refers to removes itself.
    run.scene().create("another").add<MasterService>();
    EXPECT_EQ(run.scene().findAllOf<MasterService>().size(), 1u);
    EXPECT_EQ(MasterService::Instance(), &first);
    // The service stays alive over a scene change, so the reference taken before it can still be
    // used.
    run.scene().changeScene();
    EXPECT_EQ(MasterService::Instance(), &first);
    EXPECT_EQ(first.getItemMaster(8)["type"].asInt(), 2);
}

// Records the shop could not sell sensibly are left out, each with one log line; the others stay.
TEST_F(MasterServiceTest, ARecordWithAPriceOrACountThatMeansNothingIsRefused) {
    // Ids 1 to 3 fail on price, and ids 4 to 6 on max_count, which is negative, too large or
    // absent. Id 7 passes because the text "30" reads as a number and 999 is the highest count
    // allowed.
    writeMasters(R"([
      {"master_id": 1, "type": 1, "deco_type": "x", "price": "cheap", "max_count": 1},
      {"master_id": 2, "type": 1, "deco_type": "x", "price": -1000, "max_count": 1},
      {"master_id": 3, "type": 1, "deco_type": "x", "price": 0, "max_count": 1},
      {"master_id": 4, "type": 1, "deco_type": "x", "price": 10, "max_count": -1},
      {"master_id": 5, "type": 1, "deco_type": "x", "price": 10, "max_count": 1e12},
      {"master_id": 6, "type": 1, "deco_type": "x", "price": 10},
      {"master_id": 7, "type": 1, "deco_type": "x", "price": "30", "max_count": 999},
      {"master_id": 8, "type": 1, "deco_type": "x", "price": 1, "max_count": 1}
    ])");
    // Empties the log, so that the six lines counted below come from this load alone.
    run.ctx().log().take();
    MasterService& m = run.scene().create("MasterService").add<MasterService>();
    // Refused records do not make the load as a whole a failure.
    EXPECT_TRUE(m.loadFailure().empty());
    ASSERT_EQ(m.getItemMasterList().count(), 2u);
    EXPECT_EQ(m.getItemMasterList()[0]["master_id"].asInt(), 7);
    EXPECT_EQ(m.getItemMasterList()[1]["master_id"].asInt(), 8);
    std::vector<std::string> lines = run.ctx().log().take();
    ASSERT_EQ(lines.size(), 6u);
    // The record number counts from 0 in file order while master_id is the record's own, so record
    // 0 here is id 1.
    EXPECT_EQ(lines[0],
              "[ERR] master Jsons/item_master: record 0 (master_id 1) refused: price must be a whole number "
              "above 0");
    EXPECT_NE(lines[3].find("(master_id 4) refused: max_count must be a whole number from 1 to 999"),
              std::string::npos);
    EXPECT_NE(lines[5].find("(master_id 6) refused: max_count"), std::string::npos);
}

// The json text is pasted in unchanged as a field's value, so a text value has to bring its own
// quotes.
struct FieldCase {
    const char* json;
    int asInt;
    const char* asString;
};

class JsonNodeFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(JsonNodeFieldTest, ReadsAFieldAsTheMastersDo) {
    JsonNode record(nlohmann::json::parse(std::string(R"({"v": )") + GetParam().json + "}"));
    EXPECT_EQ(record["v"].asInt(), GetParam().asInt) << GetParam().json;
    EXPECT_EQ(record["v"].asString(), GetParam().asString) << GetParam().json;
}

// Text counts as a number only when all of it is one, so "-3" gives -3 but "12a", " 12" and ""
// give 0. The number 7.0 is whole and gives 7, while 7.5 gives 0 and is not cut to 7. 4294967296
// is 2 to the power 32, beyond a 32-bit int, and gives 0. As text, null is empty and true is
// "true".
INSTANTIATE_TEST_SUITE_P(Kinds, JsonNodeFieldTest,
                         ::testing::Values(FieldCase{"120", 120, "120"}, FieldCase{R"("120")", 120, "120"},
                                           FieldCase{R"("-3")", -3, "-3"}, FieldCase{R"("12a")", 0, "12a"},
                                           FieldCase{R"(" 12")", 0, " 12"}, FieldCase{R"("")", 0, ""},
                                           FieldCase{"7.0", 7, "7.0"}, FieldCase{"7.5", 0, "7.5"},
                                           FieldCase{"4294967296", 0, "4294967296"},
                                           FieldCase{"true", 0, "true"}, FieldCase{"null", 0, ""},
                                           FieldCase{R"("ホタテ")", 0, "ホタテ"}));

TEST(JsonNodeTest, MissingFieldsAndElementsAreEmptyNodes) {
    JsonNode list(nlohmann::json::parse(R"([{"a": 1}])"));
    EXPECT_EQ(list.count(), 1u);
    // The list has one element, so index 1 is just past its end.
    EXPECT_TRUE(list[1].isNone());
    EXPECT_TRUE(list[0]["b"].isNone());
    // Each missing step gives an empty node again, so a chain of fields needs no check in between.
    EXPECT_TRUE(list[0]["b"]["c"].isNone());
    EXPECT_EQ(list[0]["b"].asString(), "");
    EXPECT_EQ(list[0]["b"].count(), 0u);
    EXPECT_EQ(list[0].count(), 0u);  // a record is not a list
    EXPECT_TRUE(JsonNode().isNone());
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// mustSay is a piece of text the error has to contain.
struct BrokenCase {
    const char* name;
    const char* itemMaster;  // nullptr: the file is missing
    const char* mustSay;
};

// A price nested as deep as a file allows: copying it would exhaust the stack.
const std::string DEEP =
    "[{\"master_id\": 1, \"price\": " + std::string(100000, '[') + std::string(100000, ']') + "}]";

// Takes the parameter from WithParamInterface, because TestWithParam would bring in a second Test
// base beside the one from MasterServiceTest.
class BrokenMasterTest : public MasterServiceTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenMasterTest, StopsTheBootNamingTheFileAndWhere) {
    const BrokenCase& c = GetParam();
    // In the missing case the file is first written empty, so that resolve has a path to return
    // for the removal. The menu and supply files stay valid, which leaves the item list as the
    // only fault.
    writeMasters(c.itemMaster ? c.itemMaster : "");
    if (!c.itemMaster)
        std::filesystem::remove(run.ctx().resources().resolve("Jsons/item_master", {".json"}).value());
    // Only MasterError is caught; an exception of another type reaches the test framework and
    // fails the test.
    try {
        marlo::GameScene::build(run.ctx());
        FAIL() << "the boot went on with a broken master";
    } catch (const MasterError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Jsons/item_master"), std::string::npos) << what;
        EXPECT_NE(what.find(c.mustSay), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMasterTest,
    ::testing::Values(BrokenCase{"missing", nullptr, "missing"},
                      BrokenCase{"badJson", "[\n  {\"master_id\": 1,,}\n]", "line 2, column"},
                      BrokenCase{"notAList", R"({"master_id": 1})", "not a list"},
                      BrokenCase{"numberBeyondAnyType", R"([{"master_id": 1, "price": 1e999}])", "1e999"},
                      BrokenCase{"nestedDeep", DEEP.c_str(), "nested deeper than 8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
