#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/JsonNode.h"
#include "core/SingletonMonoBehaviour.h"

namespace platform {
class Log;
}

// The shipped catalogue: the item, shop menu and supply masters, loaded once and read by every
// other part. One instance lives on across scenes; a second one removes itself.
class MasterService : public SingletonMonoBehaviour<MasterService> {
public:
    enum class TYPE { DECORATION = 1, LIGHT = 2, BUBBLE = 3, BACKGROUND = 4, BGM = 5 };

    static constexpr const char* ITEM_MASTER = "Jsons/item_master";
    static constexpr const char* SHOP_MENU_MASTER = "Jsons/shop_menu_master";
    static constexpr const char* SUPPLY_MASTER = "Jsons/supply_master";
    // Where the names in the records point: a decoration's picture (also its shop icon), the
    // template of a light, bubble or background, the shop icon of any other item.
    static constexpr const char* DECORATION_PICTURES = "Prefabs/DecorationSprites/";
    static constexpr const char* ITEM_TEMPLATES = "Prefabs/Items/";
    static constexpr const char* SHOP_ICONS = "ShopIcon/";
    // How many of one item a player may own, at most: a record outside these is refused.
    static constexpr int MIN_MAX_COUNT = 1;
    static constexpr int MAX_MAX_COUNT = 999;
    // How deep a master may nest: a list of records, each a few values deep.
    static constexpr int MAX_DEPTH = 8;

    JsonNode shopMenuMaster;
    JsonNode supplyMaster;

    // A master that is missing or is not a JSON list leaves the catalogue empty, with the
    // reason in loadFailure().
    void awake() override;
    // Why the masters could not be loaded; empty when they were. The game cannot start without
    // its catalogue: the scene checks this and stops the boot (requireLoaded).
    const std::string& loadFailure() const { return loadFailure_; }
    // Throws MasterError with the reason when the masters could not be loaded.
    void requireLoaded() const;

    JsonNode getMenuMasterList() const { return shopMenuMaster; }
    JsonNode getItemMasterList() const { return itemMaster_; }
    JsonNode getSupplyMasterList() const { return supplyMaster; }
    // The records of that type and exactly that category, in file order.
    std::vector<JsonNode> getItemMasterListFromType(TYPE type, const std::string& deco_type) const;
    // The first record with that id; none without one.
    JsonNode getItemMaster(int master_id) const;
    // The first supply record with that code; none without one.
    JsonNode getSupplyMaster(int number) const;

    // The records of one master's text; throws MasterError when it is not a JSON list.
    static nlohmann::json parseList(const std::string& resourcePath, const std::string& text);
    // The item records the shop can sell; every other one is logged and left out.
    static nlohmann::json sellable(const nlohmann::json& items, platform::Log& log);

private:
    bool _anotherInstance() const;
    nlohmann::json _load(const std::string& resourcePath) const;
    static JsonNode _firstWhere(const JsonNode& list, const std::string& field, int value);
    void _indexItems();

    JsonNode itemMaster_;
    // Each id's first record by its place in the list: the tank looks one up per placed item.
    std::unordered_map<int, size_t> itemIndex_;
    std::string loadFailure_;
};
