#include "catalog/MasterService.h"

#include "catalog/MasterError.h"
#include "platform/core/Context.h"

void MasterService::awake() {
    if (_anotherInstance()) {
        context().scene().destroy(object());
        return;
    }
    context().scene().keepAcrossScenes(object());
    try {
        itemMaster = _load(ITEM_MASTER);
        shopMenuMaster = _load(SHOP_MENU_MASTER);
        supplyMaster = _load(SUPPLY_MASTER);
    } catch (const MasterError& e) {
        loadFailure_ = e.what();
        context().log().error(loadFailure_);
    }
}

void MasterService::requireLoaded() const {
    if (!loadFailure_.empty()) throw MasterError(loadFailure_);
}

bool MasterService::_anotherInstance() const {
    for (MasterService* other : context().scene().findAllOf<MasterService>())
        if (other != this) return true;
    return false;
}

JsonNode MasterService::_load(const std::string& resourcePath) const {
    std::optional<std::string> text = context().resources().loadText(resourcePath);
    if (!text) throw MasterError("master " + resourcePath + " is missing");
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's message gives the line and column where it stopped.
        throw MasterError("master " + resourcePath + " is not valid JSON: " + e.what());
    }
    if (!parsed.is_array()) throw MasterError("master " + resourcePath + " is not a list of records");
    return JsonNode(std::move(parsed));
}

std::vector<JsonNode> MasterService::getItemMasterListFromType(TYPE type,
                                                               const std::string& deco_type) const {
    std::vector<JsonNode> out;
    for (size_t i = 0; i < itemMaster.count(); ++i) {
        JsonNode record = itemMaster[i];
        if (record["type"].asInt() == static_cast<int>(type) && record["deco_type"].asString() == deco_type)
            out.push_back(record);
    }
    return out;
}

JsonNode MasterService::getItemMaster(int master_id) const {
    return _firstWhere(itemMaster, "master_id", master_id);
}

JsonNode MasterService::getSupplyMaster(int number) const {
    return _firstWhere(supplyMaster, "password", number);
}

JsonNode MasterService::_firstWhere(const JsonNode& list, const std::string& field, int value) {
    for (size_t i = 0; i < list.count(); ++i) {
        if (list[i][field].asInt() == value) return list[i];
    }
    return {};
}
