/*
 * Turns a typed name into a one-time grant of points. A name change leads to _exec, which splits
 * the name into prefix and number, looks the number up in the supply master, then pays and marks
 * the record in one save transaction. A test that fails logs its reason and returns before
 * anything is paid or marked.
 */
#include "catalog/SupplyService.h"

#include <charconv>
#include <cstdint>

#include "catalog/MasterService.h"
#include "core/Define.h"
#include "core/NotificationNames.h"
#include "platform/text/Utf8.h"
#include "points/PointModel.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

namespace Pelk {

namespace {

// from_chars takes no leading blank or plus sign, and the test on stop refuses trailing text: "12"
// gives 12, while "12a" or a number beyond 32 bits gives none.
std::optional<int32_t> wholeInt32(const std::string& s) {
    int32_t value = 0;
    const char* end = s.data() + s.size();
    auto [stop, error] = std::from_chars(s.data(), end, value);
    if (s.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void SupplyService::start() {
    observe(Notifications::NAME_CHANGED, &SupplyService::onNameChanged);
}

void SupplyService::onNameChanged(const platform::Notification& n) {
    _exec(n.get<std::string>("input_name").value_or(""));
}

bool SupplyService::_canSupply(const std::string& master_id) const {
    return SaveWrapper::getInt(KeyDefine::SUPPLY_MASTER_ID_ + master_id) != 1;
}

void SupplyService::_exec(const std::string& input_name) {
    platform::Log& log = context().log();
    const std::string secret = Define::SECRET_CODE();
    // The length of the secret is counted in characters and turned into a byte offset, because
    // substr cuts by bytes.
    size_t cut = platform::utf8::bytesOfFirst(input_name, platform::utf8::count(secret));
    std::string prefix = input_name.substr(0, cut), rest = input_name.substr(cut);
    if (prefix != secret) return log.info(prefix + "は、シークレットコードと不一致");
    std::optional<int32_t> password = wholeInt32(rest);
    if (!password) return log.info(input_name + "は、ただの名前");
    MasterService* master = MasterService::Instance();
    JsonNode record = master ? master->getSupplyMaster(*password) : JsonNode();
    if (record.isNone()) return log.info(rest + "に紐づく補填情報は存在しない");
    std::string master_id = record["master_id"].asString();
    // The mark is kept by master_id, not by password, so two codes that share a master_id pay once
    // between them.
    if (!_canSupply(master_id)) return log.info("すでに補填済みのコードです。");
    int points = record["point"].asInt();
    if (TickerManager* ticker = tickerManager.get())
        ticker->add(StringManager::Instance().get("MESSAGE_POINT_DIALOG_TITLE", std::to_string(points)));
    // One commit: killed between the pay and the mark, the code would pay again.
    SaveWrapper::transaction([&] {
        if (pointModel) pointModel->increasePoint(points);
        SaveWrapper::setInt(KeyDefine::SUPPLY_MASTER_ID_ + master_id, 1);
    });
}

}  // namespace Pelk
