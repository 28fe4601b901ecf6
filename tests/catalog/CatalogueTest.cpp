/*
 * Checks the item, menu and supply lists against the pictures, templates and audio clips they
 * name. The fixture builds the whole game scene first and then reads the lists through the one
 * MasterService instance. An item's type decides how its resource is reached: a path is put
 * together from a folder constant and a field of the record, then loaded or instantiated. The menu
 * test ties the lists together by counting the items that each row selects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/MasterService.h"
#include "layout/Anago.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/GameScene.h"
#include "support/TestContext.h"

// The shipped catalogue against the shipped resources: everything a record names exists, and
// the shop can sell everything it lists.
namespace {

using TYPE = MasterService::TYPE;

class CatalogueTest : public ::testing::Test {
protected:
    // Instance() is asked only after the scene is built, and the pointer is kept for the whole
    // test. A fatal assertion cannot be used in a constructor, so the first test checks for null.
    CatalogueTest() {
        marlo::GameScene::build(t.ctx());
        master = MasterService::Instance();
    }

    bool pictureExists(const std::string& path) { return platform::Sprite::load(t.ctx(), path) != nullptr; }

    // The template builds an object that draws something: a picture or a stream of bubbles.
    bool templateDraws(const std::string& path) {
        platform::SceneObject* obj = t.ctx().instantiate(path);
        if (!obj) return false;
        auto* renderer = obj->getInChildren<platform::SpriteRenderer>();
        auto* emitter = obj->getInChildren<platform::ParticleEmitter>();
        // A component without a sprite draws nothing and does not count. The answer is worked out
        // before the object is destroyed, since both pointers lead into it.
        bool draws = (renderer && renderer->sprite) || (emitter && emitter->sprite);
        t.ctx().scene().destroy(*obj);
        return draws;
    }

    marlo::test::TestContext t;
    MasterService* master = nullptr;
};

TEST_F(CatalogueTest, EveryItemNamesWhatExistsAndCanBeSold) {
    ASSERT_NE(master, nullptr);
    JsonNode items = master->getItemMasterList();
    // The lower bound keeps the loop below from passing on an empty list.
    ASSERT_GE(items.count(), 40u);
    std::set<int> ids;
    for (size_t i = 0; i < items.count(); ++i) {
        JsonNode item = items[i];
        int id = item["master_id"].asInt();
        std::string prefab = item["prefab_name"].asString();
        SCOPED_TRACE("item " + std::to_string(id) + " " + prefab);
        EXPECT_TRUE(ids.insert(id).second) << "the id is used twice";
        EXPECT_GE(item["price"].asInt(), 1);
        EXPECT_GE(item["max_count"].asInt(), 1);
        EXPECT_FALSE(item["name"].asString().empty());
        EXPECT_FALSE(item["deco_type"].asString().empty());
        // The cast accepts any number; one without a case of its own lands in default, which
        // reports the raw value.
        auto type = static_cast<TYPE>(item["type"].asInt());
        switch (type) {
            // A decoration's prefab_name is itself the picture name; the other types take their
            // shop picture from the image field.
            case TYPE::DECORATION:
                EXPECT_TRUE(pictureExists(MasterService::DECORATION_PICTURES + prefab));
                break;
            case TYPE::LIGHT:
            case TYPE::BUBBLE:
            case TYPE::BACKGROUND:
                EXPECT_TRUE(templateDraws(MasterService::ITEM_TEMPLATES + prefab));
                EXPECT_TRUE(pictureExists(MasterService::SHOP_ICONS + item["image"].asString()));
                break;
            // Background music builds no object: prefab_name names an audio clip instead of a
            // template.
            case TYPE::BGM:
                EXPECT_NE(t.ctx().audio().loadClip("Audio/BGM/" + prefab), nullptr);
                EXPECT_TRUE(pictureExists(MasterService::SHOP_ICONS + item["image"].asString()));
                break;
            default:
                ADD_FAILURE() << "unknown type " << item["type"].asInt();
        }
        // Presence is tested first because an absent field reads as 0, which is also one of the
        // accepted presets.
        if (item.has("animation_type")) {
            static const std::set<int> presets{0, 1, 2, 3, 10, 11, 12, 13};
            EXPECT_TRUE(presets.count(item["animation_type"].asInt()));
            EXPECT_EQ(type, TYPE::DECORATION);
        }
    }
    EXPECT_EQ(master->getItemMaster(401)["type"].asInt(), static_cast<int>(TYPE::BACKGROUND));
    EXPECT_EQ(master->getItemMaster(501)["type"].asInt(), static_cast<int>(TYPE::BGM));
}

TEST_F(CatalogueTest, TheMenuCoversEveryTypeAndListsEveryItem) {
    JsonNode menu = master->getMenuMasterList();
    EXPECT_GE(menu.count(), 6u);
    std::set<int> types;
    size_t listed = 0;
    for (size_t i = 0; i < menu.count(); ++i) {
        JsonNode row = menu[i];
        int type = row["type"].asInt();
        SCOPED_TRACE("menu row " + row["english_name"].asString());
        // A missing deco_type would read as empty text, so its presence has to be asserted on its
        // own.
        ASSERT_TRUE(row.has("deco_type"));
        EXPECT_FALSE(row["name"].asString().empty());
        EXPECT_FALSE(row["english_name"].asString().empty());
        std::string folder = type == 1 ? MasterService::DECORATION_PICTURES : MasterService::SHOP_ICONS;
        EXPECT_TRUE(pictureExists(folder + row["image"].asString()));
        size_t rows =
            master->getItemMasterListFromType(static_cast<TYPE>(type), row["deco_type"].asString()).size();
        EXPECT_GE(rows, 1u);
        listed += rows;
        types.insert(type);
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5}));
    // An item that fits no row makes the sum too small, and two rows with the same type and
    // deco_type make it too large.
    EXPECT_EQ(listed, master->getItemMasterList().count());
}

TEST_F(CatalogueTest, SupplyCodesAreUniqueAndPayTenToAHundred) {
    JsonNode supply = master->getSupplyMasterList();
    ASSERT_GE(supply.count(), 1u);
    std::set<int> passwords;
    for (size_t i = 0; i < supply.count(); ++i) {
        // The password lookup returns the first match, so a second record with the same password
        // could never be reached.
        EXPECT_TRUE(passwords.insert(supply[i]["password"].asInt()).second);
        EXPECT_FALSE(supply[i]["master_id"].asString().empty());
        EXPECT_GE(supply[i]["point"].asInt(), 10);
        EXPECT_LE(supply[i]["point"].asInt(), 100);
    }
}

TEST_F(CatalogueTest, BackgroundsAreTheTankBackgroundAndTheEelsHaveEveryFrame) {
    for (const char* name : {"bg_blue", "bg_sunset", "bg_night", "bg_reef"}) {
        platform::SceneObject* bg = t.ctx().instantiate(std::string(MasterService::ITEM_TEMPLATES) + name);
        ASSERT_NE(bg, nullptr) << name;
        EXPECT_EQ(bg->tag(), "Background");
        // The renderer is taken from the object itself, not searched for among its children as in
        // templateDraws.
        EXPECT_EQ(bg->get<platform::SpriteRenderer>()->sortingLayerName(), "Background");
    }
    // Frame numbers have two digits, so 9 becomes "09" and 10 stays "10". The std::string around
    // the zero is needed: two plain character pointers cannot be added.
    for (const char* prefix : {Anago::YELLOW_PREFIX, Anago::GOMA_PREFIX})
        for (int frame = 1; frame <= 12; ++frame)
            EXPECT_TRUE(pictureExists(prefix + std::string(frame < 10 ? "0" : "") + std::to_string(frame)));
}

}  // namespace
