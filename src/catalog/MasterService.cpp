#include "catalog/MasterService.h"

#include <cstdint>
#include <optional>

#include "catalog/MasterError.h"
#include "core/ConfigDepthCheck.h"
#include "platform/core/Context.h"

void MasterService::awake() {
    if (_anotherInstance()) {
        context().scene().destroy(object());
        return;
    }
    context().scene().keepAcrossScenes(object());
    try {
        itemMaster_ = JsonNode(sellable(_load(ITEM_MASTER), context().log()));
        _indexItems();
        shopMenuMaster = JsonNode(_load(SHOP_MENU_MASTER));
        supplyMaster = JsonNode(_load(SUPPLY_MASTER));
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

nlohmann::json MasterService::_load(const std::string& resourcePath) const {
    std::optional<std::string> text = context().resources().loadText(resourcePath);
    if (!text) throw MasterError("master " + resourcePath + " is missing");
    return parseList(resourcePath, *text);
}

nlohmann::json MasterService::parseList(const std::string& resourcePath, const std::string& text) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // The parser's message gives the line and column where it stopped.
        throw MasterError("master " + resourcePath + " is not valid JSON: " + e.what());
    }
    if (!parsed.is_array()) throw MasterError("master " + resourcePath + " is not a list of records");
    // Records are flat; a value nested thousands deep would exhaust the stack of whatever copies it.
    if (auto why = ConfigDepthCheck::check(text, MAX_DEPTH))
        throw MasterError("master " + resourcePath + " is " + *why);
    return parsed;
}

namespace {

// A whole number as the records are read (a number, or a text of decimal digits), from lo (1 or
// more: what cannot be read counts as 0) to hi.
bool wholeIn(const nlohmann::json& v, int64_t lo, int64_t hi) {
    const int64_t n = JsonNode(nlohmann::json::array({v}))[0].asInt();
    return n >= lo && n <= hi;
}

// Why a record cannot be sold as it is; none when it can.
std::optional<std::string> unsellable(const nlohmann::json& record) {
    if (!record.is_object()) return std::string("it is not a record");
    if (!wholeIn(record.value("price", nlohmann::json()), 1, INT32_MAX))
        return std::string("price must be a whole number above 0");
    if (!wholeIn(record.value("max_count", nlohmann::json()), MasterService::MIN_MAX_COUNT,
                 MasterService::MAX_MAX_COUNT))
        return "max_count must be a whole number from " + std::to_string(MasterService::MIN_MAX_COUNT) +
               " to " + std::to_string(MasterService::MAX_MAX_COUNT);
    return std::nullopt;
}

}  // namespace

// A record the shop could not sell sensibly (free, at a price of "cheap", or never) stays out of
// it, each with its own log line.
nlohmann::json MasterService::sellable(const nlohmann::json& items, platform::Log& log) {
    nlohmann::json kept = nlohmann::json::array();
    for (size_t i = 0; i < items.size(); ++i) {
        const nlohmann::json& record = items[i];
        if (auto why = unsellable(record)) {
            std::string id = record.is_object() ? record.value("master_id", nlohmann::json()).dump() : "none";
            log.error(std::string("master ") + ITEM_MASTER + ": record " + std::to_string(i) +
                      " (master_id " + id + ") refused: " + *why);
            continue;
        }
        kept.push_back(record);
    }
    return kept;
}

std::vector<JsonNode> MasterService::getItemMasterListFromType(TYPE type,
                                                               const std::string& deco_type) const {
    std::vector<JsonNode> out;
    for (size_t i = 0; i < itemMaster_.count(); ++i) {
        JsonNode record = itemMaster_[i];
        if (record["type"].asInt() == static_cast<int>(type) && record["deco_type"].asString() == deco_type)
            out.push_back(record);
    }
    return out;
}

JsonNode MasterService::getItemMaster(int master_id) const {
    auto it = itemIndex_.find(master_id);
    return it == itemIndex_.end() ? JsonNode() : itemMaster_[it->second];
}

// The id as a lookup reads it (a number or a text of digits); the first record of an id wins.
void MasterService::_indexItems() {
    for (size_t i = 0; i < itemMaster_.count(); ++i)
        itemIndex_.try_emplace(itemMaster_[i]["master_id"].asInt(), i);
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
